#include "common/collection_plan.h"

#include <algorithm>
#include <utility>

#include "common/address_rewrite.h"
#include "common/ascii.h"
#include "common/movie_address.h"
#include "common/path.h"

namespace {

constexpr char kIncompleteSuffix[] = " (incomplete)";
constexpr int kLastNumber = 999;
constexpr char kFileScheme[] = "file";
constexpr char kPresentationFolderBase[] = ".";

// `path` without its trailing separator, unless that would leave a drive ("C:").
std::string WithoutTrailingSeparator(const std::string& path, unsigned code_page) {
  if (!EndsWithSeparator(path, code_page) || path.size() < 2) return path;
  const std::string cut = path.substr(0, path.size() - 1);
  return cut.back() == ':' ? path : cut;
}

std::string StemOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsFileAddressOrPath(const std::string& written) {
  return IsFullyQualified(written) || EqualsIgnoringAsciiCase(AddressScheme(written), kFileScheme);
}

bool IsCollectable(const NeededFile& file) {
  return file.state == NeedState::kFound || file.state == NeedState::kOutsideFound;
}

// A file whose name is written relative to its album folder: it goes where the folder goes.
bool FollowsAlbum(const NeededFile& file) {
  return file.place == NamePlace::kPictureList || file.place == NamePlace::kAlbumFolder;
}

// The address a rewrite starts from. A name in FlashVars that changes moves all of
// FlashVars into the address's query, which the players then read instead (Flash Player
// hands a movie both anyway), so the copy's control needs no property beyond Movie.
std::string WithFlashVars(const MediaObject& object, const MovieRewrite& movie) {
  const bool renamed_there = std::any_of(
      object.needs.files.begin(), object.needs.files.end(), [&movie](const NeededFile& file) {
        return file.place == NamePlace::kFlashVars && movie.values.count(file.variable);
      });
  if (!renamed_there) return object.properties.movie;
  return object.properties.movie + "?" + object.properties.flash_vars;
}

// The relative name as the players' addresses write it, with "/".
std::string AddressOf(const std::string& relative, unsigned code_page) {
  std::string address;
  for (const std::string& segment : NameSegments(relative, code_page))
    address += (address.empty() ? "" : "/") + segment;
  return address;
}

enum class Within { kNo, kSame, kBelow };

// Where `path` lies to `folder`, by its spelling or by what it is: a link, a short name or
// another mapping of the same folder is caught by asking the file system about `path`
// and each folder above it.
Within PlaceTo(const std::string& folder, const std::string& path, FileSystem& files,
               unsigned code_page) {
  if (std::optional<std::string> below = PathBelow(WithTrailingSeparator(path, code_page),
                                                   WithTrailingSeparator(folder, code_page),
                                                   code_page))
    return below->empty() ? Within::kSame : Within::kBelow;
  const std::string bare_folder = WithoutTrailingSeparator(folder, code_page);
  if (!files.DirectoryExists(bare_folder)) return Within::kNo;
  std::string above = WithoutTrailingSeparator(path, code_page);
  for (bool first = true;; first = false) {
    if (files.IsSameFile(above, bare_folder)) return first ? Within::kSame : Within::kBelow;
    const FolderAndName split = SplitFolderAndName(above, code_page);
    if (split.name.empty() || split.folder.empty()) return Within::kNo;
    above = WithoutTrailingSeparator(split.folder, code_page);
  }
}

PlanRefusal RefusalOfTarget(const std::string& target, const std::string& own, FileSystem& files,
                            unsigned code_page) {
  if (!files.DirectoryExists(WithoutTrailingSeparator(target, code_page)))
    return PlanRefusal::kNoTarget;
  switch (PlaceTo(own, target, files, code_page)) {
    case Within::kSame: return PlanRefusal::kOwnFolder;
    case Within::kBelow: return PlanRefusal::kInsideOwnFolder;
    case Within::kNo: break;
  }
  return PlanRefusal::kNone;
}

class Planner {
 public:
  Planner(const MediaList& list, const CollectionRequest& request, FileSystem& files,
          CodePageConverter& converter)
      : list_(list), request_(request), files_(files), converter_(converter) {}

  CollectionPlan Plan();

 private:
  void ReserveInsideFiles();
  void PlaceObject(std::size_t index);
  std::string PlaceFile(const ObjectNeeds& needs, std::size_t at,
                        const std::vector<std::string>& destinations);
  std::string PlaceOutside(const NeededFile& file, bool base_outside);
  const std::string* Placed(const std::string& source) const;
  std::string FreeDestination(const std::string& preferred);
  bool Clashes(const std::string& destination) const;
  void Keep(const NeededFile& file, const std::string& destination);
  void Rewrite(std::size_t index, const std::vector<std::string>& destinations);
  bool NeedsNewName(const NeededFile& file, const std::string& destination,
                    bool names_from_folder) const;
  void SetName(const NeededFile& file, const std::string& destination, MovieRewrite* movie,
               PropertyRewrite* rewrite);
  unsigned code_page() const { return request_.code_page; }

  const MediaList& list_;
  const CollectionRequest& request_;
  FileSystem& files_;
  CodePageConverter& converter_;
  std::string own_folder_;  // with its separator
  CollectionPlan plan_;
  std::vector<std::string> taken_;                           // destinations given out
  std::vector<std::pair<std::string, std::string>> placed_;  // source -> destination
};

CollectionPlan Planner::Plan() {
  const FolderAndName presentation = SplitFolderAndName(request_.presentation, code_page());
  own_folder_ = WithTrailingSeparator(presentation.folder, code_page());
  plan_.presentation_name = presentation.name;
  plan_.name = StemOf(presentation.name);
  plan_.folder = JoinPath(request_.target, plan_.name, code_page());
  plan_.incomplete_folder = plan_.folder + kIncompleteSuffix;
  plan_.refusal = RefusalOfTarget(request_.target, own_folder_, files_, code_page());
  if (plan_.refusal != PlanRefusal::kNone) return std::move(plan_);
  taken_.push_back(plan_.presentation_name);
  ReserveInsideFiles();
  for (std::size_t index = 0; index < list_.size(); ++index) PlaceObject(index);
  for (const PlannedCopy& copy : plan_.copies) plan_.total_bytes += copy.size;
  return std::move(plan_);
}

// Files of the presentation's folder keep their place, so they are given out before any
// file from elsewhere is numbered around them. So are the names of its missing and
// unusable files: their objects still look there, and would find another's file.
void Planner::ReserveInsideFiles() {
  for (const MediaObject& object : list_)
    for (const NeededFile& file : object.needs.files) {
      const bool inside = file.state == NeedState::kFound || file.state == NeedState::kMissing ||
                          (file.state == NeedState::kUnreadable && !IsFullyQualified(file.path));
      if (!inside || file.path.empty()) continue;
      taken_.push_back(file.path);
      if (file.state == NeedState::kFound) placed_.emplace_back(file.full_path, file.path);
    }
}

void Planner::PlaceObject(std::size_t index) {
  const ObjectNeeds& needs = list_[index].needs;
  std::vector<std::string> destinations(needs.files.size());
  for (std::size_t at = 0; at < needs.files.size(); ++at) {
    const NeededFile& file = needs.files[at];
    if (!IsCollectable(file)) {
      plan_.left_out.push_back({index, file});
      continue;
    }
    destinations[at] = PlaceFile(needs, at, destinations);
    if (!Placed(file.full_path)) placed_.emplace_back(file.full_path, destinations[at]);
    Keep(file, destinations[at]);
  }
  Rewrite(index, destinations);
}

std::string Planner::PlaceFile(const ObjectNeeds& needs, std::size_t at,
                               const std::vector<std::string>& destinations) {
  const NeededFile& file = needs.files[at];
  if (FollowsAlbum(file)) {
    for (std::size_t album = at; album-- > 0;) {
      if (needs.files[album].role != NeedRole::kAlbumFolder) continue;
      std::optional<std::string> below =
          PathBelow(file.full_path, needs.files[album].full_path, code_page());
      if (below && !destinations[album].empty())
        return JoinPath(destinations[album], *below, code_page());
      break;
    }
  }
  if (file.state == NeedState::kFound) return file.path;
  return PlaceOutside(file, needs.base_outside);
}

// Where a source was given its place already, if it was.
const std::string* Planner::Placed(const std::string& source) const {
  for (const auto& [placed, destination] : placed_)
    if (EqualIgnoringCase(placed, source, code_page())) return &destination;
  return nullptr;
}

// Beside the copy: under its name, or where it lies below an outside Base, which then
// becomes the presentation's folder. A file two objects name is copied once.
std::string Planner::PlaceOutside(const NeededFile& file, bool base_outside) {
  if (const std::string* destination = Placed(file.full_path)) return *destination;
  const std::string preferred = file.under_base && base_outside && !file.from_base.empty()
                                    ? file.from_base
                                    : SplitFolderAndName(file.full_path, code_page()).name;
  const std::string destination = FreeDestination(preferred);
  taken_.push_back(destination);
  placed_.emplace_back(file.full_path, destination);
  return destination;
}

std::string Planner::FreeDestination(const std::string& preferred) {
  if (!Clashes(preferred)) return preferred;
  for (int number = 2; number <= kLastNumber; ++number) {
    const std::string numbered = NumberedFileName(preferred, number, code_page());
    if (!Clashes(numbered)) return numbered;
  }
  // Below a folder whose every number is taken: beside the copy, where a number is free.
  const std::string bare = SplitFolderAndName(preferred, code_page()).name;
  for (int number = 1;; ++number) {
    const std::string numbered = number == 1 ? bare : NumberedFileName(bare, number, code_page());
    if (!Clashes(numbered)) return numbered;
  }
}

// The same name, or one inside the other (a file cannot be a folder too), as Windows
// compares names: "caf\xE9.swf" and "CAF\xC9.swf" are one file there.
bool Planner::Clashes(const std::string& destination) const {
  const std::vector<std::string> wanted = NameSegments(destination, code_page());
  for (const std::string& taken : taken_) {
    const std::vector<std::string> given = NameSegments(taken, code_page());
    if (wanted.empty() || given.empty()) continue;
    const std::size_t shared = std::min(wanted.size(), given.size());
    bool same = true;
    for (std::size_t at = 0; same && at < shared; ++at)
      same = converter_.SameFileName(wanted[at], given[at], code_page());
    if (same) return true;
  }
  return false;
}

void Planner::Keep(const NeededFile& file, const std::string& destination) {
  if (file.role == NeedRole::kAlbumFolder) {
    for (const std::string& folder : plan_.folders)
      if (EqualIgnoringCase(folder, destination, code_page())) return;
    plan_.folders.push_back(destination);
    return;
  }
  // One file two objects name in two ways may have to be in two places: an album reads
  // its music inside its folder, a player where its name leads.
  for (const PlannedCopy& copy : plan_.copies)
    if (EqualIgnoringCase(copy.source, file.full_path, code_page()) &&
        EqualIgnoringCase(copy.destination, destination, code_page()))
      return;
  plan_.copies.push_back({file.full_path, destination, files_.FileSize(file.full_path).value_or(0)});
}

// Names written as paths lead back to the original's files, and names under a Base that
// changes lead elsewhere: each such name is written anew, relative to the copy. Base
// becomes the copy's folder when it leads elsewhere, or when a name must be written
// anew under a Base below the folder (the new name is relative to the copy, not to it).
void Planner::Rewrite(std::size_t index, const std::vector<std::string>& destinations) {
  const MediaObject& object = list_[index];
  const ObjectNeeds& needs = object.needs;
  const bool flash = object.control == MediaControl::kShockwaveFlash;
  // A Base on the web serves the movie's relative names: no new name or Base written for
  // the copy keeps both those and the files here, so the object is left as it is.
  if (flash && HasNonFileScheme(object.properties.base)) return;
  const bool base_written_as_path = IsFileAddressOrPath(object.properties.base);
  const bool base_is_folder = !flash || (!base_written_as_path &&
                              EqualIgnoringCase(needs.base_folder, own_folder_, code_page()));
  bool new_base = flash && !needs.base_folder.empty() && (needs.base_outside || base_written_as_path);
  for (std::size_t at = 0; at < needs.files.size() && flash && !base_is_folder && !new_base; ++at)
    new_base = !destinations[at].empty() && !FollowsAlbum(needs.files[at]) &&
               NeedsNewName(needs.files[at], destinations[at], false);
  PropertyRewrite rewrite{index, std::nullopt, std::nullopt, std::nullopt};
  MovieRewrite movie;
  for (std::size_t at = 0; at < needs.files.size(); ++at)
    if (!destinations[at].empty() && !FollowsAlbum(needs.files[at]) &&
        NeedsNewName(needs.files[at], destinations[at], base_is_folder || new_base))
      SetName(needs.files[at], destinations[at], &movie, &rewrite);
  if (movie.movie || !movie.values.empty())
    rewrite.movie = RewriteMovieAddress(WithFlashVars(object, movie), movie);
  if (new_base) rewrite.base = kPresentationFolderBase;
  if (rewrite.movie || rewrite.base || rewrite.url) plan_.rewrites.push_back(std::move(rewrite));
}

// `names_from_folder`: relative names are read from the copy's folder itself (Base is,
// or becomes, that folder), not from a folder below it.
bool Planner::NeedsNewName(const NeededFile& file, const std::string& destination,
                           bool names_from_folder) const {
  if (IsFileAddressOrPath(file.written)) return true;
  if (file.under_base && !names_from_folder) return false;
  return NameSegments(file.written, code_page()) != NameSegments(destination, code_page());
}

void Planner::SetName(const NeededFile& file, const std::string& destination, MovieRewrite* movie,
                      PropertyRewrite* rewrite) {
  const std::string address = AddressOf(destination, code_page());
  switch (file.place) {
    case NamePlace::kMovieAddress: movie->movie = address; break;
    case NamePlace::kMovieQuery:
    case NamePlace::kFlashVars:
      movie->values[file.variable] = EncodeQueryValue(address, converter_, code_page());
      break;
    case NamePlace::kUrl: rewrite->url = destination; break;
    case NamePlace::kPictureList:
    case NamePlace::kAlbumFolder: break;  // they follow their album folder
  }
}

bool Holds(const std::string& folder, const std::string& path, FileSystem& files,
           unsigned code_page) {
  return PlaceTo(folder, path, files, code_page) != Within::kNo;
}

// The collection fills its folder, or renames the one there, only when that holds
// nothing the collection reads: not the presentation's folder, nor any file it copies.
bool InTheWay(const CollectionPlan& plan, const std::string& folder,
              const CollectionRequest& request, FileSystem& files) {
  const unsigned code_page = request.code_page;
  if (Holds(folder, SplitFolderAndName(request.presentation, code_page).folder, files, code_page))
    return true;
  for (const PlannedCopy& copy : plan.copies)
    if (Holds(folder, copy.source, files, code_page)) return true;
  return false;
}

bool FolderInTheWay(const CollectionPlan& plan, const CollectionRequest& request,
                    FileSystem& files) {
  return InTheWay(plan, plan.folder, request, files) ||
         InTheWay(plan, plan.incomplete_folder, request, files);
}

void FindExisting(CollectionPlan* plan, FileSystem& files, unsigned code_page) {
  auto taken = [&files](const std::string& path) {
    return files.FileExists(path) || files.DirectoryExists(path);
  };
  plan->folder_taken = taken(plan->folder);
  plan->incomplete_taken = taken(plan->incomplete_folder);
  plan->existing.clear();
  std::vector<std::string> names{plan->presentation_name};
  for (const PlannedCopy& copy : plan->copies) names.push_back(copy.destination);
  for (const std::string& name : names)
    if (files.FileExists(JoinPath(plan->folder, name, code_page)) ||
        files.FileExists(JoinPath(plan->incomplete_folder, name, code_page)))
      plan->existing.push_back(name);
}

}  // namespace

// A collection of "Talk" into the folder that holds the presentation's own "Talk" folder
// goes into a free numbered folder at once: replacing would take the original's place.
CollectionPlan PlanCollection(const MediaList& list, const CollectionRequest& request,
                              FileSystem& files, CodePageConverter& converter) {
  CollectionPlan plan = Planner(list, request, files, converter).Plan();
  if (plan.refusal != PlanRefusal::kNone) return plan;
  if (!FolderInTheWay(plan, request, files)) {
    FindExisting(&plan, files, request.code_page);
  } else if (!MoveToFreeFolder(&plan, request, files)) {
    plan.refusal = PlanRefusal::kNoFreeFolder;
  }
  return plan;
}

bool MoveToFreeFolder(CollectionPlan* plan, const CollectionRequest& request, FileSystem& files) {
  const std::string stem =
      StemOf(SplitFolderAndName(request.presentation, request.code_page).name);
  CollectionPlan moved = *plan;
  for (int number = 2; number <= kLastNumber; ++number) {
    moved.name = stem + " (" + std::to_string(number) + ")";
    moved.folder = JoinPath(request.target, moved.name, request.code_page);
    moved.incomplete_folder = moved.folder + kIncompleteSuffix;
    if (files.FileExists(moved.folder) || files.DirectoryExists(moved.folder) ||
        files.FileExists(moved.incomplete_folder) ||
        files.DirectoryExists(moved.incomplete_folder) || FolderInTheWay(moved, request, files))
      continue;
    FindExisting(&moved, files, request.code_page);
    *plan = std::move(moved);
    return true;
  }
  return false;
}

std::string NumberedFileName(const std::string& name, int number, unsigned code_page) {
  const FolderAndName split = SplitFolderAndName(name, code_page);
  const std::string mark = " (" + std::to_string(number) + ")";
  const std::size_t dot = split.name.rfind('.');
  if (dot == std::string::npos || dot == 0) return split.folder + split.name + mark;
  return split.folder + split.name.substr(0, dot) + mark + split.name.substr(dot);
}

const char* PlanRefusalName(PlanRefusal refusal) {
  switch (refusal) {
    case PlanRefusal::kNone: return "";
    case PlanRefusal::kNoTarget: return "no-target";
    case PlanRefusal::kOwnFolder: return "own-folder";
    case PlanRefusal::kInsideOwnFolder: return "inside-own-folder";
    case PlanRefusal::kNoFreeFolder: return "no-free-folder";
  }
  return "";
}
