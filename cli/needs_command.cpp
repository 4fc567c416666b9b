/*
 * Works out which files a Shockwave Flash or Windows Media Player control, described by its class
 * and NAME=VALUE properties, needs from the presentation's folder, and reports each file's state.
 * Property names are matched without regard to ASCII case against one table per control, and only
 * the values that tell where files are go into ControlProperties. The folder is made fully
 * qualified and checked to exist, then FindObjectNeeds does the lookup and NeedsRun prints one
 * line per file or one JSON object. Each text crosses the code page taken once from the system
 * locale, to UTF-8 for JSON or to the terminal for lines.
 */
#include "cli/needs_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/exit_codes.h"
#include "cli/tool_messages.h"
#include "cli/tool_system.h"
#include "common/ascii.h"
#include "common/media_needs.h"
#include "common/path.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"

namespace {

using Json = nlohmann::ordered_json;
// Passed to ToTerminal for a refused file's written text when that text was kept as UTF-8.
constexpr unsigned kUtf8CodePage = 65001;  // as Windows numbers UTF-8

// What a property is to the files an object needs.
enum class PropertyUse { kMovie, kBase, kEmbedMovie, kFlashVars, kUrl, kNoFile };

// One row of a control's table: the name as published, and what its value means when files are
// looked up.
struct PropertyRow {
  const char* name;
  PropertyUse use;
};

// The Shockwave Flash control's properties, as Adobe's "Flash OBJECT and EMBED tag
// attributes" and the control's own type library publish them ("Play" is the tag's name
// of "Playing"); only the first four tell where files are.
constexpr PropertyRow kFlashProperties[] = {
    {"Movie", PropertyUse::kMovie},           {"Base", PropertyUse::kBase},
    {"EmbedMovie", PropertyUse::kEmbedMovie}, {"FlashVars", PropertyUse::kFlashVars},
    {"Src", PropertyUse::kNoFile},            {"Quality", PropertyUse::kNoFile},
    {"Quality2", PropertyUse::kNoFile},       {"Loop", PropertyUse::kNoFile},
    {"Play", PropertyUse::kNoFile},           {"Playing", PropertyUse::kNoFile},
    {"WMode", PropertyUse::kNoFile},          {"Menu", PropertyUse::kNoFile},
    {"Scale", PropertyUse::kNoFile},          {"ScaleMode", PropertyUse::kNoFile},
    {"SAlign", PropertyUse::kNoFile},         {"AlignMode", PropertyUse::kNoFile},
    {"BGColor", PropertyUse::kNoFile},        {"BackgroundColor", PropertyUse::kNoFile},
    {"DeviceFont", PropertyUse::kNoFile},     {"SWRemote", PropertyUse::kNoFile},
    {"AllowScriptAccess", PropertyUse::kNoFile}, {"AllowNetworking", PropertyUse::kNoFile},
    {"AllowFullScreen", PropertyUse::kNoFile},   {"AllowFullScreenInteractive", PropertyUse::kNoFile},
    {"SeamlessTabbing", PropertyUse::kNoFile},   {"FrameNum", PropertyUse::kNoFile},
    {"Profile", PropertyUse::kNoFile},        {"ProfileAddress", PropertyUse::kNoFile},
    {"ProfilePort", PropertyUse::kNoFile},    {"IsDependent", PropertyUse::kNoFile},
};

// The Windows Media Player control's properties and those of its settings object, as
// Microsoft's Windows Media Player SDK lists them for the control in a page (its PARAM
// names); only URL tells where a file is.
constexpr PropertyRow kMediaPlayerProperties[] = {
    {"URL", PropertyUse::kUrl},               {"autoStart", PropertyUse::kNoFile},
    {"uiMode", PropertyUse::kNoFile},         {"stretchToFit", PropertyUse::kNoFile},
    {"enableContextMenu", PropertyUse::kNoFile}, {"enabled", PropertyUse::kNoFile},
    {"fullScreen", PropertyUse::kNoFile},     {"windowlessVideo", PropertyUse::kNoFile},
    {"balance", PropertyUse::kNoFile},        {"baseURL", PropertyUse::kNoFile},
    {"captioningID", PropertyUse::kNoFile},   {"currentMarker", PropertyUse::kNoFile},
    {"currentPosition", PropertyUse::kNoFile}, {"defaultFrame", PropertyUse::kNoFile},
    {"invokeURLs", PropertyUse::kNoFile},     {"mute", PropertyUse::kNoFile},
    {"playCount", PropertyUse::kNoFile},      {"rate", PropertyUse::kNoFile},
    {"SAMIFileName", PropertyUse::kNoFile},   {"SAMILang", PropertyUse::kNoFile},
    {"SAMIStyle", PropertyUse::kNoFile},      {"volume", PropertyUse::kNoFile},
    {"enableErrorDialogs", PropertyUse::kNoFile},
};

template <std::size_t N>
const PropertyRow* FindRow(const PropertyRow (&rows)[N], const std::string& name) {
  for (const PropertyRow& row : rows)
    if (EqualsIgnoringAsciiCase(name, row.name)) return &row;
  return nullptr;
}

// A Boolean as a script writes it, or as the control's VARIANT_BOOL reads (-1).
bool ParseFlag(const std::string& text, bool* value) {
  // Recognised text sets *value and returns true; other text returns false and leaves *value as it
  // was. The assignments inside the returns do the setting: `*value = true` yields true, and
  // `!(*value = false)` yields true as well.
  for (const char* yes : {"true", "1", "-1", "yes"})
    if (EqualsIgnoringAsciiCase(text, yes)) return *value = true;
  for (const char* no : {"false", "0", "no"})
    if (EqualsIgnoringAsciiCase(text, no)) return !(*value = false);
  return false;
}

// Sets the property of "NAME=VALUE"; the reason when it cannot.
std::string SetProperty(const std::string& pair, MediaControl control, ControlProperties* p) {
  // Splits at the first '=', so a value may hold more of them: "FlashVars=a=1&b=2" gives the name
  // FlashVars and the value a=1&b=2. An empty string returned means the property was taken.
  const std::size_t equals = pair.find('=');
  if (equals == std::string::npos) return "--property: NAME=VALUE expected, not " + pair;
  const std::string name = pair.substr(0, equals);
  const std::string value = pair.substr(equals + 1);
  const bool flash = control == MediaControl::kShockwaveFlash;
  const PropertyRow* row =
      flash ? FindRow(kFlashProperties, name) : FindRow(kMediaPlayerProperties, name);
  if (!row) {
    // A name this control lacks is looked up in the other control's table only to choose the
    // message: "URL" given to a Flash control is reported as not its property, while a name in
    // neither table is reported as no property.
    const bool other = flash ? FindRow(kMediaPlayerProperties, name) : FindRow(kFlashProperties, name);
    return other ? "--property: " + name + " is not a property of " + MediaControlName(control)
                 : "--property: no property " + name;
  }
  // Only properties that tell where files are get stored, and a later pair with the same name
  // overwrites the earlier value; names of kind kNoFile are accepted and dropped.
  switch (row->use) {
    case PropertyUse::kMovie: p->movie = value; break;
    case PropertyUse::kBase: p->base = value; break;
    case PropertyUse::kFlashVars: p->flash_vars = value; break;
    case PropertyUse::kUrl: p->url = value; break;
    case PropertyUse::kNoFile: break;
    case PropertyUse::kEmbedMovie:
      // EmbedMovie must parse as a flag: "-1" or "YES" count as true, while a text such as "maybe"
      // stops the command.
      if (!ParseFlag(value, &p->embed_movie))
        return "--property: EmbedMovie takes true or false, not " + value;
      break;
  }
  return std::string();
}

class NeedsRun {
 public:
  NeedsRun(const NeedsOptions& options, ToolSystem& system, std::ostream& out, std::ostream& err)
      : options_(options),
        system_(system),
        out_(out),
        err_(err),
        code_page_(system.locale.SystemCodePage()) {}

  int Run() {
    // The checks run in order (class, then properties, then folder), and each returns the usage
    // exit code at its first problem, so the lookup never runs with an unknown control or a bad
    // pair.
    const MediaControl control = ControlOfClass(options_.class_name);
    if (control == MediaControl::kOther)
      return Usage("--class: not a Shockwave Flash or Windows Media Player control: " +
                   options_.class_name);
    ControlProperties properties;
    for (const std::string& pair : options_.properties)
      if (std::string reason = SetProperty(pair, control, &properties); !reason.empty())
        return Usage(reason);
    // Made fully qualified before the existence check, so that a relative --folder is checked
    // against the current folder.
    const std::string folder = Folder();
    if (!system_.files.DirectoryExists(WithoutTrailingSeparator(folder)))
      return Usage("--folder: no such folder: " + folder);
    NeedsContext context{system_.files, system_.converter, folder, code_page_};
    const ObjectNeeds needs = FindObjectNeeds(control, properties, context);
    if (options_.json) {
      // With error_handler_t::replace, bytes that are not valid UTF-8 are written as U+FFFD
      // instead of making dump throw.
      out_ << Json(NeedsJson(needs, folder)).dump(-1, ' ', false, Json::error_handler_t::replace)
           << '\n';
    } else {
      PrintLines(needs);
    }
    // The exit code depends on the lookup alone, in both output forms: kExitOk only when every
    // file was found.
    return needs.AllFound() ? kExitOk : kExitNotAllFound;
  }

 private:
  // The folder, fully qualified, so that a path the object writes whole can be told to
  // be inside it or not.
  std::string Folder() const {
    if (IsFullyQualified(options_.folder))
      return WithTrailingSeparator(options_.folder, code_page_);
    // A relative folder is joined onto the current folder one name segment at a time, and the
    // result always ends with a separator.
    std::string folder = system_.files.CurrentFolder();
    for (const std::string& part : NameSegments(options_.folder, code_page_))
      folder = JoinPath(folder, part, code_page_);
    return WithTrailingSeparator(folder, code_page_);
  }

  // A folder as a file system that compares paths as written finds it; a root keeps
  // its separator.
  std::string WithoutTrailingSeparator(const std::string& folder) const {
    // For example, "C:\Deck\" becomes "C:\Deck", but "C:\" stays whole because the character
    // before its last one is ':'. A folder of one character or none also counts as a root.
    const bool root = folder.size() <= 1 || folder[folder.size() - 2] == ':';
    if (root || !EndsWithSeparator(folder, code_page_)) return folder;
    return folder.substr(0, folder.size() - 1);
  }

  // Both conversions use the code page taken once at construction, so every text of a run is read
  // the same way.
  std::string Utf8(const std::string& text) { return system_.converter.ToUtf8(text, code_page_); }
  std::string Shown(const std::string& text) { return system_.locale.ToTerminal(text, code_page_); }
  std::string ShownName(const NeededFile& file) {
    // A refused file was never looked up, so what was written is shown instead of its path, read
    // as UTF-8 when it was kept that way.
    if (file.state != NeedState::kRefused) return Shown(file.path);
    return file.written_in_utf8 ? system_.locale.ToTerminal(file.written, kUtf8CodePage)
                                : Shown(file.written);
  }

  Json FileJson(const NeededFile& file) {
    Json json = Json::object();
    json["role"] = NeedRoleName(file.role);
    json["state"] = NeedStateName(file.state);
    json["reason"] = NeedReasonName(file.reason);
    json["detail"] = file.detail;
    // The written text is converted only when it is not UTF-8 already, so it is never converted
    // twice.
    json["written"] = file.written_in_utf8 ? file.written : Utf8(file.written);
    json["place"] = NamePlaceName(file.place);
    json["variable"] = file.variable;
    json["path"] = Utf8(file.path);
    json["full_path"] = Utf8(file.full_path);
    json["under_base"] = file.under_base;
    json["from_base"] = Utf8(file.from_base);
    return json;
  }

  Json NeedsJson(const ObjectNeeds& needs, const std::string& folder) {
    Json json = Json::object();
    json["control"] = MediaControlName(needs.control);
    json["folder"] = Utf8(folder);
    json["player"] = Utf8(needs.player);
    json["base_folder"] = Utf8(needs.base_folder);
    json["base_outside"] = needs.base_outside;
    json["all_found"] = needs.AllFound();
    json["files"] = Json::array();
    // Files keep the order FindObjectNeeds gave them; ordered_json also keeps the keys in the
    // order they are set here.
    for (const NeededFile& file : needs.files) json["files"].push_back(FileJson(file));
    json["web_addresses"] = Json::array();
    for (const std::string& address : needs.web_addresses)
      json["web_addresses"].push_back(Utf8(address));
    return json;
  }

  // One line a file: its state, its role, where it is (or what was written, when it was
  // not looked up), and why, for a file that is not found.
  void PrintLines(const ObjectNeeds& needs) {
    for (const NeededFile& file : needs.files) {
      // Tab-separated columns: state, role, then the name. The reason follows only when there is
      // one, and a detail follows after ": " even when no reason was printed.
      out_ << NeedStateName(file.state) << '\t' << NeedRoleName(file.role) << '\t'
           << ShownName(file);
      if (file.reason != NeedReason::kNone) out_ << '\t' << NeedReasonName(file.reason);
      if (!file.detail.empty()) out_ << ": " << file.detail;
      out_ << '\n';
    }
    for (const std::string& address : needs.web_addresses)
      out_ << "web\t\t" << Shown(address) << '\n';
  }

  int Usage(const std::string& reason) { return UsageError(err_, "needs", reason); }

  // Held by reference, so a NeedsRun must not outlive the options it was built with.
  const NeedsOptions& options_;
  ToolSystem& system_;
  std::ostream& out_;
  std::ostream& err_;
  const unsigned code_page_;
};

}  // namespace

int RunNeeds(const NeedsOptions& options, ToolSystem& system, std::ostream& out,
             std::ostream& err) {
  return NeedsRun(options, system, out, err).Run();
}
