/*
 * Runs the prepare command: it builds the dialog page of the kind named from the options, presses
 * OK on it with the same Preparation the dialog uses, and prints the filled TInsertRequest, with
 * the dry-run insertion when asked. A RecordedPrompt stands in for the message boxes, and any
 * message it records, whether from OK or from the dry run, makes the exit code kExitRefused. ANSI
 * fields are converted to UTF-8 with the system code page before they go into the JSON.
 */
#include "cli/prepare_command.h"

#include <cstring>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/exit_codes.h"
#include "cli/insertion_dry_run.h"
#include "cli/prepare_pages.h"
#include "cli/recorded_prompt.h"
#include "cli/tool_messages.h"
#include "cli/tool_system.h"
#include "common/language_choice.h"
#include "common/language_reader.h"
#include "common/path.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"
#include "dialog/preparation/ok_handler.h"

namespace {

using Json = nlohmann::ordered_json;



// Each text field goes through `text` to turn ANSI into UTF-8; the flags, stored as integers,
// become JSON Booleans by comparison with zero.
Json RequestJson(const TInsertRequest& r, const ToJsonText& text) {
  Json json = Json::object();
  json["Kind"] = r.Kind;
  json["MediaPath"] = text(FieldText(r.MediaPath));
  json["PlayerPath"] = text(FieldText(r.PlayerPath));
  json["MusicPath"] = text(FieldText(r.MusicPath));
  json["Embed"] = r.Embed != 0;
  json["FontName"] = text(FieldText(r.FontName));
  json["Bold"] = r.Bold != 0;
  json["Italic"] = r.Italic != 0;
  json["FontSize"] = r.FontSize;
  json["Leading"] = r.Leading;
  json["TextColor"] = r.TextColor;
  json["Transition"] = r.Transition;
  json["Interval"] = r.Interval;
  json["MusicLoop"] = r.MusicLoop != 0;
  json["PhotoLoop"] = r.PhotoLoop != 0;
  json["Confirmed"] = r.Confirmed != 0;
  return json;
}

// A text that still is not valid UTF-8 is marked, never a reason to stop.
std::string Dumped(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PrintJson(const Json& json, std::ostream& out) { out << Dumped(json) << '\n'; }

// Strings print without their quotes; any other value, such as the insertion object, prints as
// compact JSON.
void PrintLines(const Json& json, std::ostream& out) {
  for (const auto& [name, value] : json.items())
    out << name << ": " << (value.is_string() ? value.get<std::string>() : Dumped(value)) << '\n';
}

// The memo's text, bytes as they are in the file.
bool ReadTextFile(FileSystem& files, const std::string& path, std::string* text,
                  std::string* error) {
  // Reads in 64 KiB pieces until Read returns zero. Only then does error() tell the end of the
  // file from a failed read.
  std::unique_ptr<InputFile> file = files.OpenRead(path, error);
  if (!file) return false;
  char buffer[64 * 1024];
  while (std::size_t read = file->Read(buffer, sizeof buffer)) text->append(buffer, read);
  *error = file->error();
  return error->empty();
}

class PrepareRun {
 public:
  PrepareRun(const PrepareOptions& options, ToolSystem& system, std::ostream& out,
             std::ostream& err)
      : options_(options), system_(system), out_(out), err_(err) {}

  int Run() {
    // Checked before the dialog code is touched: the kind, then the folder, then the text file. A
    // --text-file replaces any --text.
    const InsertKind kind = KindNamed(options_.kind);
    if (kind == None) return Usage("--kind: no kind named \"" + options_.kind + "\"");
    if (!system_.files.DirectoryExists(options_.folder))
      return Usage("--folder: no such folder: " + options_.folder);
    std::optional<std::string> text = options_.text;
    if (options_.text_file) {
      std::string bytes, error;
      if (!ReadTextFile(system_.files, *options_.text_file, &bytes, &error))
        return Fail("cannot read " + *options_.text_file + ": " + error);
      text = bytes;
    }
    std::string error;
    // PageFor reports an input that no page can hold, such as a style out of range, as a usage
    // error rather than a failure.
    std::optional<ActivePage> page = PageFor(kind, options_, text, &error);
    if (!page) return Usage(error);
    return PressOkOn(*page);
  }

 private:
  int PressOkOn(const ActivePage& page) {
    // The language is chosen the way the add-in chooses it, so the recorded messages carry that
    // language's texts.
    const LanguageReader language =
        OpenChosenLanguage(system_.files, system_.registry, system_.locale);
    RecordedPrompt prompt;
    const unsigned code_page = system_.locale.SystemCodePage();
    const std::string folder = WithTrailingSeparator(options_.folder, code_page);
    Preparation prep{system_.files, system_.templates, prompt,           language,
                     folder,        code_page,         kSystemFolderRule, system_.converter};
    // OK fills a request that starts from its reset state. A failure exits with 1 and a refusal
    // with 2, and neither prints the request.
    TInsertRequest request = ResetRequest();
    const OkResult result = PressOk(page, prep, request);
    if (result.outcome == OkOutcome::kFailed) return Fail(result.error);
    if (result.outcome == OkOutcome::kRefused) return Refused(prompt, language);

    // The request is printed even when messages follow, so the caller sees what was filled in.
    Print(Filled(request, prompt, language));
    // The request stands, but the add-in would have told the user it inserted nothing.
    return prompt.messages().empty() ? kExitOk : Refused(prompt, language);
  }

  // The request, and with --insert-plan what the add-in would then do to the slide.
  Json Filled(const TInsertRequest& request, Prompt& prompt,
              const LanguageReader& language) {
    // Captures this; the function is used only during this call, while the run object is alive.
    const ToJsonText to_json = [this](const std::string& ansi) {
      return system_.converter.ToUtf8(ansi, system_.locale.SystemCodePage());
    };
    Json json = RequestJson(request, to_json);
    // The dry run gets the same prompt, so a message it records also makes the command exit as
    // refused.
    if (options_.insert_plan)
      json["insertion"] = DryRunInsertion(request, system_.files, system_.random, prompt,
                                          language, system_.locale.SystemCodePage(), to_json);
    return json;
  }

  void Print(const Json& json) {
    if (options_.json)
      PrintJson(json, out_);
    else
      PrintLines(json, out_);
  }

  int Refused(const RecordedPrompt& prompt, const LanguageReader& language) {
    // The messages are texts of the chosen language, so they are converted from the code page
    // CodePageForCharSet gives for that language's character set, not simply the system's.
    const unsigned code_page =
        CodePageForCharSet(language.CharSet(), system_.locale.SystemCodePage());
    for (const RecordedPrompt::Message& message : prompt.messages())
      err_ << system_.locale.ToTerminal(message.caption + ": " + message.text, code_page) << '\n';
    return kExitRefused;
  }

  int Usage(const std::string& reason) { return UsageError(err_, "prepare", reason); }

  int Fail(const std::string& reason) { return Failure(err_, reason); }

  const PrepareOptions& options_;
  ToolSystem& system_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int RunPrepare(const PrepareOptions& options, ToolSystem& system, std::ostream& out,
               std::ostream& err) {
  return PrepareRun(options, system, out, err).Run();
}
