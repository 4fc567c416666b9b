#include "common/media_needs.h"

#include <memory>
#include <optional>
#include <utility>

#include "common/ascii.h"
#include "common/movie_address.h"
#include "common/path.h"
#include "common/picture_list.h"
#include "common/player_template.h"

namespace {

constexpr std::size_t kMaxPathLength = 259;       // MAX_PATH less its terminating NUL
constexpr std::size_t kMaxPropertyLength = 4096;  // far beyond any address the add-in writes
constexpr char kFlashClass[] = "ShockwaveFlash.ShockwaveFlash";
constexpr char kMediaPlayerClass[] = "WMPlayer.OCX";
constexpr char kPictureListName[] = "images.xml";
constexpr char kDefaultAlbumFolder[] = "images001";  // the album's own default
constexpr char kFileScheme[] = "file";
constexpr char kFileAddressStart[] = "file://";

// ---------------------------------------------------------------- what the players read

// What a player movie takes from its address (the query variables of the catalogue).
// "w", "h", "Font", "Bold", "Italic", "Size", "Leading", "TextColor", "trans",
// "interval", "ploop" and "mloop" are numbers, flags and a font's name: no file.
enum class PlayerReads {
  kNothing,  // a clock, or a movie that is no player
  kFile,     // "file", a name beside the player
  kAlbum,    // "folder" (default images001) with its images.xml, and "music" inside it
  kPage,     // "url": a forwarding page beside the player, a "file://" address, or the web
};

struct PlayerQuery {
  PlayerReads reads;
  NeedRole role;  // of "file"
};

PlayerQuery QueryOfKind(InsertKind kind) {
  switch (kind) {
    case FlashMovie:
    case FlvPlayer:
    case Mp3Player: return {PlayerReads::kFile, NeedRole::kMedia};
    case ScrollingText: return {PlayerReads::kFile, NeedRole::kText};
    case Album: return {PlayerReads::kAlbum, NeedRole::kAlbumFolder};
    case WebPage: return {PlayerReads::kPage, NeedRole::kPage};
    case None:
    case Clock:
    case MediaPlayer: break;
  }
  return {PlayerReads::kNothing, NeedRole::kMovie};
}

// ---------------------------------------------------------------- checking a name

bool IsDeviceName(const std::string& segment) {
  const std::string stem = segment.substr(0, segment.find('.'));
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (EqualsIgnoringAsciiCase(stem, device)) return true;
  const bool numbered = stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9';
  return numbered &&
         (StartsWithIgnoringAsciiCase(stem, "COM") || StartsWithIgnoringAsciiCase(stem, "LPT"));
}

bool HasBadCharacter(const std::string& segment, unsigned code_page) {
  for (std::size_t at = 0; at < segment.size(); at += CharacterLength(segment, at, code_page)) {
    const unsigned char c = static_cast<unsigned char>(segment[at]);
    if (CharacterLength(segment, at, code_page) == 1 &&
        (c < 0x20 || std::string(":*?\"<>|").find(static_cast<char>(c)) != std::string::npos))
      return true;
  }
  return false;
}

// What is wrong with the parts of a name; kNone when nothing is.
NeedReason ProblemOfSegments(const std::vector<std::string>& segments, unsigned code_page) {
  for (const std::string& segment : segments) {
    if (segment == "..") return NeedReason::kParentFolder;
    if (IsDeviceName(segment)) return NeedReason::kDeviceName;
    if (HasBadCharacter(segment, code_page)) return NeedReason::kBadCharacter;
  }
  return NeedReason::kNone;
}

NeedReason ProblemOfText(const std::string& name, unsigned code_page) {
  if (name.size() > kMaxPathLength) return NeedReason::kTooLong;
  if (!IsWholeCharacters(name, code_page)) return NeedReason::kUnspellable;
  return NeedReason::kNone;
}

std::string JoinSegments(std::string folder, const std::vector<std::string>& segments,
                         unsigned code_page) {
  for (const std::string& segment : segments) folder = JoinPath(folder, segment, code_page);
  return folder;
}

// `text` cut to at most the longest path, by whole characters: what is kept of a value
// too long to be a name, so that it can still be shown.
std::string Shortened(const std::string& text, unsigned code_page) {
  std::size_t at = 0;
  while (at < text.size() && at + CharacterLength(text, at, code_page) <= kMaxPathLength)
    at += CharacterLength(text, at, code_page);
  return text.substr(0, at);
}

// A fully qualified path rebuilt in the system's separators, so that it compares with
// the presentation folder however it was written; nothing for one that is refused.
struct AbsoluteName {
  std::string path;
  NeedReason problem = NeedReason::kNone;
};

AbsoluteName CheckedAbsolute(const std::string& written, unsigned code_page) {
  if (NeedReason problem = ProblemOfText(written, code_page); problem != NeedReason::kNone)
    return {{}, problem};
  std::vector<std::string> segments = NameSegments(written, code_page);
  const bool drive = written.size() >= 2 && written[1] == ':';
  const std::string root = drive ? segments.front() + kPathSeparator
                           : (written.size() >= 2 && (written[1] == '\\' || written[1] == '/'))
                               ? std::string(2, kPathSeparator)
                               : std::string(1, kPathSeparator);
  if (drive) segments.erase(segments.begin());
  if (NeedReason problem = ProblemOfSegments(segments, code_page); problem != NeedReason::kNone)
    return {{}, problem};
  std::string path = root;
  for (std::size_t i = 0; i < segments.size(); ++i)
    path += (i ? std::string(1, kPathSeparator) : std::string()) + segments[i];
  if (path.size() > kMaxPathLength) return {{}, NeedReason::kTooLong};
  return {path, NeedReason::kNone};
}


// ---------------------------------------------------------------- the finder

// A folder names are resolved in, and how a collector reaches it from Base.
struct Folder {
  std::string path;  // absolute, ending with a separator; empty when refused
  NeedReason problem = NeedReason::kNone;
  bool under_base = false;
  std::string from_base;  // under_base: the folder relative to Base ("" for Base itself)
  std::string web;        // a web address that names are resolved against instead
};

// The folders Base can name: a folder on this computer, one that is refused, the web.
Folder BaseAt(std::string path) { return {std::move(path), NeedReason::kNone, true, "", ""}; }
Folder RefusedBase(NeedReason problem) { return {"", problem, true, "", ""}; }
Folder BaseOnTheWeb(std::string address) {
  return {"", NeedReason::kNone, true, "", std::move(address)};
}

// Where a name is written, for the entry made of it.
struct Naming {
  NeedRole role;
  NamePlace place;
  std::string variable;
};

class NeedsFinder {
 public:
  explicit NeedsFinder(NeedsContext& context)
      : context_(context),
        folder_(WithTrailingSeparator(context.presentation_folder, context.code_page)) {}

  ObjectNeeds FlashNeeds(const ControlProperties& properties);
  ObjectNeeds MediaPlayerNeeds(const ControlProperties& properties);

 private:
  Folder BaseFolder(const std::string& base);
  void AddPlayerFiles(InsertKind player, const MovieAddress& address, const Folder& base);
  void AddAlbum(const MovieAddress& address, const Folder& base);
  void AddPictures(std::size_t list, const Folder& album);
  void AddAddress(const Naming& naming, const std::string& address, const Folder& base);
  NeededFile* AddRelative(const Naming& naming, const std::string& written, const Folder& in,
                          bool folder_expected = false);
  NeededFile& AddAbsolute(const Naming& naming, const std::string& written,
                          const std::string& path);
  NeededFile& AddRefused(const Naming& naming, const std::string& written, NeedReason reason);
  NeededFile& Add(const Naming& naming, const std::string& written);
  void LookUp(NeededFile* need, bool folder_expected);
  void LookUpFile(NeededFile* need);
  std::optional<std::string> Decoded(const MovieAddress& address, const Naming& naming);
  Folder Below(const Folder& folder, const std::string& name);
  std::optional<std::string> LocalPath(const std::string& name, NeedReason* problem);

  NeedsContext& context_;
  const std::string folder_;  // the presentation folder, with its separator
  ObjectNeeds needs_;
  NamePlace variables_place_ = NamePlace::kMovieQuery;  // where the players read variables
};

ObjectNeeds NeedsFinder::FlashNeeds(const ControlProperties& properties) {
  needs_.control = MediaControl::kShockwaveFlash;
  const Naming movie_naming{NeedRole::kMovie, NamePlace::kMovieAddress, ""};
  if (properties.movie.size() > kMaxPropertyLength) {
    AddRefused(movie_naming, Shortened(properties.movie, context_.code_page), NeedReason::kTooLong);
    return std::move(needs_);
  }
  const Folder base = BaseFolder(properties.base);
  needs_.base_folder = base.path;
  needs_.base_outside = !base.path.empty() && !PathBelow(base.path, folder_, context_.code_page);
  MovieAddress address = SplitMovieAddress(properties.movie);
  if (address.movie.empty()) return std::move(needs_);
  // Without a query in the address, the players take their variables from FlashVars.
  if (!address.has_query && !properties.flash_vars.empty()) {
    address.encoded = SplitFlashVars(properties.flash_vars);
    variables_place_ = NamePlace::kFlashVars;
  }
  // A movie from the web reads its files from there.
  if (HasNonFileScheme(address.movie)) {
    needs_.web_addresses.push_back(address.movie);
    return std::move(needs_);
  }
  // An embedded movie lives inside the presentation: its file is no longer needed.
  if (!properties.embed_movie) AddAddress(movie_naming, address.movie, base);
  const std::vector<std::string> parts = NameSegments(address.movie, context_.code_page);
  const InsertKind player = parts.empty() ? None : KindOfPlayerFile(parts.back());
  if (player != None) needs_.player = parts.back();
  AddPlayerFiles(player, address, base);
  return std::move(needs_);
}

ObjectNeeds NeedsFinder::MediaPlayerNeeds(const ControlProperties& properties) {
  needs_.control = MediaControl::kMediaPlayer;
  needs_.base_folder = folder_;
  const Naming naming{NeedRole::kMediaFile, NamePlace::kUrl, ""};
  if (properties.url.size() > kMaxPropertyLength) {
    AddRefused(naming, Shortened(properties.url, context_.code_page), NeedReason::kTooLong);
  } else if (!properties.url.empty()) {
    Folder presentation = BaseAt(folder_);
    presentation.under_base = false;  // the control has no Base
    AddAddress(naming, properties.url, presentation);
  }
  return std::move(needs_);
}

// Base as the Flash control takes it: "" and "." are the presentation's folder, a
// relative folder is below it, and an absolute one or a "file://" address is itself.
Folder NeedsFinder::BaseFolder(const std::string& base) {
  if (base.size() > kMaxPropertyLength) return RefusedBase(NeedReason::kTooLong);
  if (HasNonFileScheme(base)) return BaseOnTheWeb(base);
  NeedReason problem = NeedReason::kNone;
  const std::optional<std::string> local = LocalPath(base, &problem);
  if (!local) return RefusedBase(problem);
  const std::string& written = *local;
  if (IsFullyQualified(written)) {
    AbsoluteName absolute = CheckedAbsolute(written, context_.code_page);
    if (absolute.problem != NeedReason::kNone) return RefusedBase(absolute.problem);
    return BaseAt(WithTrailingSeparator(absolute.path, context_.code_page));
  }
  if (IsDriveOrRootRelative(written)) return RefusedBase(NeedReason::kNotFullyQualified);
  Folder below = Below(BaseAt(folder_), written);
  below.from_base.clear();  // Base itself is where names start
  return below;
}

// The folder `name` names below `folder`, refused as the name is.
Folder NeedsFinder::Below(const Folder& folder, const std::string& name) {
  Folder below = folder;
  if (!folder.web.empty()) {
    below.web = folder.web + (folder.web.back() == '/' ? "" : "/") + name;
    return below;
  }
  const std::vector<std::string> segments = NameSegments(name, context_.code_page);
  NeedReason problem = ProblemOfText(name, context_.code_page);
  if (problem == NeedReason::kNone && IsFullyQualified(name)) problem = NeedReason::kAbsolutePath;
  if (problem == NeedReason::kNone && IsDriveOrRootRelative(name))
    problem = NeedReason::kNotFullyQualified;
  if (problem == NeedReason::kNone) problem = ProblemOfSegments(segments, context_.code_page);
  if (folder.path.empty() || problem != NeedReason::kNone) {
    below.path.clear();
    below.problem = folder.path.empty() ? folder.problem : problem;
    return below;
  }
  below.path = WithTrailingSeparator(JoinSegments(folder.path, segments, context_.code_page),
                                     context_.code_page);
  below.from_base = JoinSegments(folder.from_base, segments, context_.code_page);
  if (below.path.size() > kMaxPathLength + 1) {
    below.path.clear();
    below.problem = NeedReason::kTooLong;
  }
  return below;
}

// A name that may be an address: "file://" names a file anywhere, another scheme is
// the web, a fully qualified path is itself, and anything else is relative to `base`.
void NeedsFinder::AddAddress(const Naming& naming, const std::string& address, const Folder& base) {
  if (HasNonFileScheme(address)) {
    needs_.web_addresses.push_back(address);
    return;
  }
  NeedReason problem = NeedReason::kNone;
  const std::optional<std::string> path = LocalPath(address, &problem);
  if (!path) {
    AddRefused(naming, address, problem);
  } else if (IsFullyQualified(*path)) {
    AddAbsolute(naming, address, *path);
  } else {
    AddRelative(naming, address, base);
  }
}

// What a name on this computer stands for: the path of a "file://" address, or the name
// itself; nothing, with the reason, for an address that names no path of its own.
std::optional<std::string> NeedsFinder::LocalPath(const std::string& name, NeedReason* problem) {
  if (AddressScheme(name).empty()) return name;
  std::optional<std::string> path;
  if (StartsWithIgnoringAsciiCase(name, kFileAddressStart))
    path = FileAddressPath(name, context_.converter, context_.code_page);
  if (!path) {
    *problem = StartsWithIgnoringAsciiCase(name, kFileAddressStart)
                   ? NeedReason::kUnspellable
                   : NeedReason::kNotFullyQualified;
  } else if (!IsFullyQualified(*path)) {
    *problem = NeedReason::kNotFullyQualified;
    path.reset();
  }
  return path;
}

void NeedsFinder::AddPlayerFiles(InsertKind player, const MovieAddress& address,
                                 const Folder& base) {
  const PlayerQuery query = QueryOfKind(player);
  switch (query.reads) {
    case PlayerReads::kNothing: return;
    case PlayerReads::kAlbum: return AddAlbum(address, base);
    case PlayerReads::kFile: {
      const Naming naming{query.role, variables_place_, "file"};
      if (std::optional<std::string> file = Decoded(address, naming); file && !file->empty())
        AddRelative(naming, *file, base);
      return;
    }
    case PlayerReads::kPage: {
      const Naming naming{query.role, variables_place_, "url"};
      if (std::optional<std::string> url = Decoded(address, naming); url && !url->empty())
        AddAddress(naming, *url, base);
      return;
    }
  }
}

// The value of `variable` decoded, or nothing when it is absent. A value that cannot be
// spelled is listed as refused here, and is nothing to the caller.
std::optional<std::string> NeedsFinder::Decoded(const MovieAddress& address, const Naming& naming) {
  auto it = address.encoded.find(naming.variable);
  if (it == address.encoded.end()) return std::nullopt;
  std::optional<std::string> value =
      DecodeQueryValue(it->second, context_.converter, context_.code_page);
  if (!value) AddRefused(naming, it->second, NeedReason::kUnspellable);
  return value;
}

void NeedsFinder::AddAlbum(const MovieAddress& address, const Folder& base) {
  const Naming folder_naming{NeedRole::kAlbumFolder, variables_place_, "folder"};
  std::optional<std::string> folder = Decoded(address, folder_naming);
  if (address.encoded.count("folder") && !folder) return;
  const std::string name = folder && !folder->empty() ? *folder : kDefaultAlbumFolder;
  const NeededFile* album = AddRelative(folder_naming, name, base, true);
  // A folder that is refused or is a file holds nothing to look for.
  if (!album || album->state == NeedState::kRefused || album->state == NeedState::kUnreadable)
    return;
  const Folder inside = Below(base, name);
  const NeededFile* list =
      AddRelative({NeedRole::kPictureList, NamePlace::kAlbumFolder, ""}, kPictureListName, inside);
  if (list->state == NeedState::kFound || list->state == NeedState::kOutsideFound)
    AddPictures(needs_.files.size() - 1, inside);
  const Naming music_naming{NeedRole::kMusic, NamePlace::kAlbumFolder, "music"};
  if (std::optional<std::string> music = Decoded(address, music_naming); music && !music->empty())
    AddRelative(music_naming, *music, inside);
}

void NeedsFinder::AddPictures(std::size_t list, const Folder& album) {
  std::string error;
  std::unique_ptr<InputFile> file = context_.files.OpenRead(needs_.files[list].full_path, &error);
  std::string text;
  char buffer[16384];
  std::size_t read = 0;
  while (file && text.size() <= kMaxPictureListBytes && (read = file->Read(buffer, sizeof buffer)))
    text.append(buffer, read);
  NeededFile& entry = needs_.files[list];
  auto unreadable = [&entry](NeedReason reason, std::string detail) {
    entry.state = NeedState::kUnreadable;
    entry.reason = reason;
    entry.detail = std::move(detail);
  };
  if (!file || !file->error().empty())
    return unreadable(NeedReason::kCannotOpen, file ? file->error() : error);
  if (text.size() > kMaxPictureListBytes) return unreadable(NeedReason::kPictureListTooLarge, "");
  std::optional<std::vector<std::string>> names = ParsePictureList(text);
  if (!names) return unreadable(NeedReason::kPictureListBroken, "");
  const Naming naming{NeedRole::kPicture, NamePlace::kPictureList, ""};
  for (const std::string& utf8 : *names) {
    std::optional<std::string> name = context_.converter.FromUtf8(utf8, context_.code_page);
    if (name) {
      AddRelative(naming, *name, album);
    } else {
      AddRefused(naming, utf8, NeedReason::kUnspellable).written_in_utf8 = true;
    }
  }
}

// The entry of a name relative to `in`; nullptr when `in` is on the web, where the name
// is an address and no file.
NeededFile* NeedsFinder::AddRelative(const Naming& naming, const std::string& written,
                                     const Folder& in, bool folder_expected) {
  const Folder place = Below(in, written);
  if (!place.web.empty()) {
    needs_.web_addresses.push_back(place.web);
    return nullptr;
  }
  if (place.path.empty()) return &AddRefused(naming, written, place.problem);
  NeededFile& need = Add(naming, written);
  need.full_path = place.path.substr(0, place.path.size() - 1);  // without the separator
  need.under_base = place.under_base;
  need.from_base = place.from_base;
  LookUp(&need, folder_expected);
  return &need;
}

NeededFile& NeedsFinder::AddAbsolute(const Naming& naming, const std::string& written,
                                     const std::string& path) {
  const AbsoluteName absolute = CheckedAbsolute(path, context_.code_page);
  if (absolute.problem != NeedReason::kNone) return AddRefused(naming, written, absolute.problem);
  NeededFile& need = Add(naming, written);
  need.full_path = absolute.path;
  LookUp(&need, false);
  return need;
}

NeededFile& NeedsFinder::AddRefused(const Naming& naming, const std::string& written,
                                    NeedReason reason) {
  NeededFile& need = Add(naming, written);
  need.state = NeedState::kRefused;
  need.reason = reason;
  return need;
}

NeededFile& NeedsFinder::Add(const Naming& naming, const std::string& written) {
  NeededFile need;
  need.role = naming.role;
  need.place = naming.place;
  need.variable = naming.variable;
  need.written = written;
  needs_.files.push_back(std::move(need));
  return needs_.files.back();
}

void NeedsFinder::LookUp(NeededFile* need, bool folder_expected) {
  std::optional<std::string> below = PathBelow(need->full_path, folder_, context_.code_page);
  // An album whose folder is "." keeps its pictures in the presentation's folder itself.
  if (!below && folder_expected &&
      PathBelow(WithTrailingSeparator(need->full_path, context_.code_page), folder_,
                context_.code_page) == std::string())
    below = std::string();
  const bool outside = !below;
  need->path = below ? *below : need->full_path;
  FileSystem& files = context_.files;
  const bool there =
      folder_expected ? files.DirectoryExists(need->full_path) : files.FileExists(need->full_path);
  const bool other_kind =
      folder_expected ? files.FileExists(need->full_path) : files.DirectoryExists(need->full_path);
  if (other_kind) {
    need->state = NeedState::kUnreadable;
    need->reason = folder_expected ? NeedReason::kFileNotFolder : NeedReason::kFolderNotFile;
  } else if (!there) {
    need->state = outside ? NeedState::kOutsideMissing : NeedState::kMissing;
  } else {
    need->state = outside ? NeedState::kOutsideFound : NeedState::kFound;
    if (!folder_expected) LookUpFile(need);
  }
}

// A file is found only when it can be opened: a pipe or a device is refused by the
// file system before anything waits on it, and nothing is read here.
void NeedsFinder::LookUpFile(NeededFile* need) {
  std::string error;
  if (context_.files.OpenRead(need->full_path, &error)) return;
  need->state = NeedState::kUnreadable;
  need->reason = NeedReason::kCannotOpen;
  need->detail = error;
}

bool IsClassOf(const std::string& class_name, const char* control) {
  const std::size_t length = std::char_traits<char>::length(control);
  if (!StartsWithIgnoringAsciiCase(class_name, control)) return false;
  if (class_name.size() == length) return true;
  const std::string version = class_name.substr(length + 1);
  return class_name[length] == '.' && !version.empty() &&
         version.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool HasNonFileScheme(const std::string& address) {
  const std::string scheme = AddressScheme(address);
  return !scheme.empty() && !EqualsIgnoringAsciiCase(scheme, kFileScheme);
}

MediaControl ControlOfClass(const std::string& class_name) {
  if (IsClassOf(class_name, kFlashClass)) return MediaControl::kShockwaveFlash;
  if (IsClassOf(class_name, kMediaPlayerClass)) return MediaControl::kMediaPlayer;
  return MediaControl::kOther;
}

bool ObjectNeeds::AllFound() const {
  for (const NeededFile& file : files)
    if (file.state != NeedState::kFound && file.state != NeedState::kOutsideFound) return false;
  return true;
}

ObjectNeeds FindObjectNeeds(MediaControl control, const ControlProperties& properties,
                            NeedsContext& context) {
  NeedsFinder finder(context);
  switch (control) {
    case MediaControl::kShockwaveFlash: return finder.FlashNeeds(properties);
    case MediaControl::kMediaPlayer: return finder.MediaPlayerNeeds(properties);
    case MediaControl::kOther: break;
  }
  return ObjectNeeds();
}

// The names below are the tool's, and stay as they are: scripts compare them.
const char* NeedRoleName(NeedRole role) {
  switch (role) {
    case NeedRole::kMovie: return "movie";
    case NeedRole::kMedia: return "media";
    case NeedRole::kText: return "text";
    case NeedRole::kAlbumFolder: return "album-folder";
    case NeedRole::kPictureList: return "picture-list";
    case NeedRole::kPicture: return "picture";
    case NeedRole::kMusic: return "music";
    case NeedRole::kPage: return "page";
    case NeedRole::kMediaFile: return "media-file";
  }
  return "";
}

const char* NeedStateName(NeedState state) {
  switch (state) {
    case NeedState::kFound: return "found";
    case NeedState::kMissing: return "missing";
    case NeedState::kOutsideFound: return "outside-found";
    case NeedState::kOutsideMissing: return "outside-missing";
    case NeedState::kUnreadable: return "unreadable";
    case NeedState::kRefused: return "refused";
  }
  return "";
}

const char* NeedReasonName(NeedReason reason) {
  switch (reason) {
    case NeedReason::kNone: return "";
    case NeedReason::kCannotOpen: return "cannot-open";
    case NeedReason::kFolderNotFile: return "folder-not-file";
    case NeedReason::kFileNotFolder: return "file-not-folder";
    case NeedReason::kPictureListBroken: return "picture-list-broken";
    case NeedReason::kPictureListTooLarge: return "picture-list-too-large";
    case NeedReason::kParentFolder: return "parent-folder";
    case NeedReason::kAbsolutePath: return "absolute-path";
    case NeedReason::kNotFullyQualified: return "not-fully-qualified";
    case NeedReason::kDeviceName: return "device-name";
    case NeedReason::kBadCharacter: return "bad-character";
    case NeedReason::kTooLong: return "too-long";
    case NeedReason::kUnspellable: return "unspellable";
  }
  return "";
}

const char* NamePlaceName(NamePlace place) {
  switch (place) {
    case NamePlace::kMovieAddress: return "movie-address";
    case NamePlace::kMovieQuery: return "movie-query";
    case NamePlace::kFlashVars: return "flash-vars";
    case NamePlace::kUrl: return "url";
    case NamePlace::kPictureList: return "picture-list";
    case NamePlace::kAlbumFolder: return "album-folder";
  }
  return "";
}

const char* MediaControlName(MediaControl control) {
  switch (control) {
    case MediaControl::kOther: return "other";
    case MediaControl::kShockwaveFlash: return "shockwave-flash";
    case MediaControl::kMediaPlayer: return "media-player";
  }
  return "";
}
