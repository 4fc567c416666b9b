/*
 * Reads an SWF file's header with ReadSwfHeader and prints its fields in one fixed order, either
 * as lines or as one JSON object. When the header cannot be read, one failure line goes to err
 * instead.
 */
#include "cli/swf_info_command.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <utility>

#include "common/swf_header.h"
#include "cli/exit_codes.h"
#include "cli/tool_messages.h"

namespace {

using Field = std::pair<const char*, int32_t>;

// This list sets the order of both outputs.
std::vector<Field> Fields(const SwfHeader& info) {
  return {{"Format", info.Format},         {"FileLength", info.FileLength},
          {"Version", info.Version},       {"XMin", info.XMin},
          {"XMax", info.XMax},             {"YMin", info.YMin},
          {"YMax", info.YMax},             {"Width", info.Width},
          {"Height", info.Height},         {"FrameRate", info.FrameRate},
          {"FrameCount", info.FrameCount}};
}

void PrintJson(const std::vector<Field>& fields, std::ostream& out) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // ordered_json keeps the keys in insertion order, so the JSON matches the lines.
  for (const Field& field : fields) object[field.first] = field.second;
  out << object.dump() << '\n';
}

void PrintLines(const std::vector<Field>& fields, std::ostream& out) {
  for (const Field& field : fields) out << field.first << ": " << field.second << '\n';
}

}  // namespace

int RunSwfInfo(FileSystem& file_system, const std::string& path, bool json, std::ostream& out,
               std::ostream& err) {
  SwfHeader info;
  std::string error;
  // Nothing is written to `out` when the header cannot be read.
  if (!ReadSwfHeader(file_system, path, &info, &error)) {
    return Failure(err, error);
  }
  if (json)
    PrintJson(Fields(info), out);
  else
    PrintLines(Fields(info), out);
  return kExitOk;
}
