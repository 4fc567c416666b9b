/*
 * Builds the vantorelle command line with CLI11: three subcommands, swf-info, prepare and needs,
 * each bound to an options struct that parsing fills in place. RunVantorelle first lets Parse deal
 * with help, version and usage errors, any of which ends the run with an exit code. Otherwise it
 * hands the filled struct and the ToolSystem's parts to the command whose subcommand was parsed.
 * The shorter overload runs on RunningSystem(), and the longer one lets tests pass their own
 * system and streams.
 */
#include "cli/app.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

#include "cli/exit_codes.h"
#include "cli/needs_command.h"
#include "cli/prepare_pages.h"
#include "cli/prepare_command.h"
#include "cli/prepare_options.h"
#include "cli/swf_info_command.h"
#include "cli/tool_messages.h"
#include "cli/tool_system.h"
#include "common/ports/file_system.h"

namespace {

// Filled by CLI11 during parsing; PATH is positional and required, so a swf-info run without it
// never reaches RunSwfInfo.
struct SwfInfoOptions {
  std::string path;
  bool json = false;
};

// Each option writes straight into a field of o, so o must outlive app.parse. An option that is
// not given leaves its field as it was. CLI11 checks only what is declared here: the required
// options, the exclusion and the ranges. Whether an option suits the chosen kind is not checked
// here.
void AddPrepareOptions(CLI::App& command, PrepareOptions& o) {
  command.add_option("--folder", o.folder, "The presentation folder the files go into")
      ->required();
  // KindNames() supplies the help text for --kind.
  command.add_option("--kind", o.kind, KindNames())->required();
  command.add_option("--file", o.file, "The movie, video, MP3 or media file");
  command.add_flag("--embed", o.embed, "Flash movie: Flash Embed (for low version)");
  command.add_option("--style", o.style, "MP3 player style 1-5, or clock 1-24");
  CLI::Option* text = command.add_option("--text", o.text, "Scrolling text: the text");
  // Giving both --text and --text-file is a parse error, which Parse reports as a usage error.
  command.add_option("--text-file", o.text_file, "Scrolling text: the text, from a file")
      ->excludes(text);
  command.add_option("--font", o.font, "Scrolling text: the font's name");
  command.add_flag("--bold", o.bold, "Scrolling text: bold");
  command.add_flag("--italic", o.italic, "Scrolling text: italic");
  // CLI::Range is inclusive at both ends: --size 30 passes, while --size 31 or 0 fails parsing.
  command.add_option("--size", o.size, "Scrolling text: size 1-30 (12)")->check(CLI::Range(1, 30));
  command.add_option("--leading", o.leading, "Scrolling text: leading 1-30 (8)")
      ->check(CLI::Range(1, 30));
  command.add_option("--color", o.color, "Scrolling text: colour RRGGBB (FFFFFF)");
  // The help text asks for one --picture per picture, given in list order.
  command.add_option("--picture", o.pictures,
                     "Album: a picture; repeat in list order (non-JPEG files are left out)");
  command.add_option("--music", o.music, "Album: the background music");
  command.add_option("--transition", o.transition, "Album: transition 0-7 (0)")
      ->check(CLI::Range(0, 7));
  command.add_option("--interval", o.interval, "Album: seconds per picture 2-20 (5)")
      ->check(CLI::Range(2, 20));
  command.add_flag("--music-loop", o.music_loop, "Album: music playback loop");
  command.add_flag("--photo-loop", o.photo_loop, "Album: photo playback loop");
  command.add_option("--url", o.url, "Web page: the address");
  command.add_flag("--json", o.json, "One JSON object instead of lines");
  command.add_flag("--insert-plan", o.insert_plan,
                   "Also show what the add-in would insert into the slide (a dry run)");
}

// Only --class is required. Each --property NAME=VALUE is taken as given; nothing here splits or
// checks the pair.
void AddNeedsOptions(CLI::App& command, NeedsOptions& o) {
  command.add_option("--class", o.class_name,
                     "The control's class: ShockwaveFlash.ShockwaveFlash.1, WMPlayer.OCX.7 ...")
      ->required();
  command.add_option("--property", o.properties,
                     "NAME=VALUE, repeated: Movie, Base, EmbedMovie (Flash), URL (Media Player)");
  command.add_option("--folder", o.folder, "The presentation's folder (the current folder)");
  command.add_flag("--json", o.json, "One JSON object instead of lines");
}

void AddSwfInfoOptions(CLI::App& command, SwfInfoOptions& o) {
  command.add_flag("--json", o.json, "One JSON object instead of lines");
  // A name without dashes makes a positional argument in CLI11.
  command.add_option("PATH", o.path, "The SWF file")->required();
}

// The exit code when parsing ends the run (help, version, a usage error).
std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                         std::ostream& err) {
  // CLI11 throws CallForHelp and CallForVersion for --help and --version, and both derive from
  // ParseError. They must therefore be caught before it, or asking for help would end as a usage
  // error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    // Any other parse failure, such as an unknown option, a missing required one or no subcommand,
    // is written to err. UsageError's result becomes the exit code.
    return UsageError(err, "", e.what());
  }
  // No value means parsing succeeded and a command should run.
  return std::nullopt;
}

}  // namespace

int RunVantorelle(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  return RunVantorelle(argc, argv, out, err, RunningSystem());
}

int RunVantorelle(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                  ToolSystem& system) {
  CLI::App app("Vantorelle: puts Flash movies, players and albums on PowerPoint slides.\n"
               "This tool runs the add-in's core without PowerPoint.",
               "vantorelle");
  // Exactly one subcommand: none, or two, is a parse error.
  app.require_subcommand(1);
  // VANTORELLE_VERSION is a macro that the build must define.
  app.set_version_flag("--version", std::string("vantorelle ") + VANTORELLE_VERSION,
                       "Print the version and exit");

  // These structs live on this frame, so the bindings made below stay valid through app.parse and
  // the command's run.
  SwfInfoOptions swf_info;
  CLI::App* swf_info_command =
      app.add_subcommand("swf-info", "Print the header fields of a SWF movie");
  AddSwfInfoOptions(*swf_info_command, swf_info);

  PrepareOptions prepare;
  CLI::App* prepare_command = app.add_subcommand(
      "prepare", "Press OK in the insert dialog: write the files and print the request");
  AddPrepareOptions(*prepare_command, prepare);

  NeedsOptions needs;
  CLI::App* needs_command = app.add_subcommand(
      "needs", "Print the files one Flash or Media Player control needs, and whether each "
               "is there (exit 0: all found, 3: one is not)");
  AddNeedsOptions(*needs_command, needs);

  // Help, version and usage errors return here before any command runs.
  if (std::optional<int> ended = Parse(app, argc, argv, out, err)) return *ended;

  // Only one subcommand can be parsed. The final kExitUsage is returned only if none of them
  // reports being parsed.
  if (swf_info_command->parsed())
    return RunSwfInfo(system.files, swf_info.path, swf_info.json, out, err);
  if (prepare_command->parsed()) return RunPrepare(prepare, system, out, err);
  if (needs_command->parsed()) return RunNeeds(needs, system, out, err);
  return kExitUsage;
}
