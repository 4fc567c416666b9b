#include "cli/app.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>

#include "cli/exit_codes.h"
#include "cli/swf_info_command.h"
#include "common/ports/file_system.h"

namespace {

struct SwfInfoOptions {
  std::string path;
  bool json = false;
};

}  // namespace

int RunVantorelle(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app("Vantorelle: puts Flash movies, players and albums on PowerPoint slides.\n"
               "This tool runs the add-in's core without PowerPoint.",
               "vantorelle");
  app.require_subcommand(1);

  SwfInfoOptions swf_info;
  CLI::App* swf_info_command =
      app.add_subcommand("swf-info", "Print the header fields of a SWF movie");
  swf_info_command->add_flag("--json", swf_info.json, "One JSON object instead of lines");
  swf_info_command->add_option("PATH", swf_info.path, "The SWF file")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    err << "vantorelle: " << e.what() << "\n" << "Run 'vantorelle --help' for usage.\n";
    return kExitUsage;
  }

  if (swf_info_command->parsed())
    return RunSwfInfo(SystemFileSystem(), swf_info.path, swf_info.json, out, err);
  return kExitUsage;
}
