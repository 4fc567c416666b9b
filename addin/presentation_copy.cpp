/*
 * Saves a copy of a presentation, then rewrites control properties inside that copy. Each rewrite
 * names an object by its index in a walked list. The list and the copy's controls are both turned
 * into keys of place, shape name and occurrence, so the n-th same-named shape in a place matches
 * across the two walks. No failure stops the work: each adds one line to a newline-joined error
 * text, and the caller learns success only from that text being empty.
 */
#include "addin/presentation_copy.h"

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "addin/copy_format.h"
#include "addin/presentation_walk.h"
#include "common/path.h"

namespace office {
namespace {

// The status goes through uint32_t so that a negative code prints as exactly eight hex digits.
// "0x", the eight digits and the terminator fit the 16-byte buffer.
std::string StatusText(const std::string& what, HResult status) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX",
                static_cast<unsigned long>(static_cast<uint32_t>(status)));
  return what + " (" + code + ")";
}

void AddError(const std::string& line, std::string* error) {
  if (!error->empty()) *error += "\n";
  *error += line;
}

// An object's identity across the presentation and its copy: its place, its shape's
// name and which of the shapes of that name in that place it is.
using ObjectKey = std::tuple<int, int, std::string, std::string, int>;

// The last element of each key counts earlier objects with the same place and shape name. Two
// shapes named "Movie" on slide 3 get 0 and then 1, in the order Next is called.
class KeyCounter {
 public:
  ObjectKey Next(const ObjectPlace& place, const std::string& shape_name) {
    const auto base = std::make_tuple(static_cast<int>(place.kind), place.slide, place.name,
                                      shape_name);
    // operator[] starts an unseen base at 0, and the post-increment returns the count before this
    // object.
    const int seen = seen_[base]++;
    return std::tuple_cat(base, std::make_tuple(seen));
  }

 private:
  std::map<std::tuple<int, int, std::string, std::string>, int> seen_;
};

std::string ObjectText(const MediaObject& object) {
  return "\"" + object.shape_name + "\" (" + ObjectPlaceText(object.place) + ")";
}

HResult SetFlashProperty(ControlObject& control, const ControlRewrite& rewrite) {
  std::unique_ptr<ShockwaveFlash> flash;
  HResult status = control.QueryShockwaveFlash(&flash);
  // A query that succeeds without giving the interface is reported as kNoInterface, so the caller
  // always sees a failing status.
  if (!Gave(status, flash)) return Failed(status) ? status : kNoInterface;
  if (rewrite.property == "Movie") return flash->SetMovie(rewrite.value);
  if (rewrite.property == "Base") return flash->SetBase(rewrite.value);
  return kFail;
}

HResult SetPlayerProperty(ControlObject& control, const ControlRewrite& rewrite) {
  std::unique_ptr<MediaPlayer> player;
  HResult status = control.QueryMediaPlayer(&player);
  if (!Gave(status, player)) return Failed(status) ? status : kNoInterface;
  if (rewrite.property == "URL") return player->SetUrl(rewrite.value);
  return kFail;
}

// Sets the rewrites of one object on the copy's control; the reason when one failed.
std::string SetObject(const FoundControl& found, const MediaObject& object,
                      const std::vector<const ControlRewrite*>& rewrites) {
  std::unique_ptr<ControlObject> control;
  // When the control will not load, none of the rewrites is tried, and one line covers them all.
  HResult status = found.format.Object(&control);
  if (!Gave(status, control))
    return StatusText(ObjectText(object) + ": the control would not load in the copy",
                      Failed(status) ? status : kFail);
  std::string error;
  for (const ControlRewrite* rewrite : rewrites) {
    // Any control that is not Flash is treated as a Media Player.
    status = found.control == MediaControl::kShockwaveFlash ? SetFlashProperty(*control, *rewrite)
                                                            : SetPlayerProperty(*control, *rewrite);
    // Each rewrite is tried even after one fails, so the text lists every property that was not
    // set.
    if (Failed(status))
      AddError(StatusText(ObjectText(object) + ": " + rewrite->property + " was not set", status),
               &error);
  }
  return error;
}

using RewritesByKey = std::map<ObjectKey, std::vector<const ControlRewrite*>>;

// The rewrites by the key of their object; the unknown objects go to `error`.
RewritesByKey GroupRewrites(const MediaList& list, const std::vector<ControlRewrite>& rewrites,
                            std::string* error) {
  std::vector<ObjectKey> keys;
  KeyCounter counter;
  // Keys are made for every listed object in list order, so a rewrite's index picks the same key
  // that SetFoundControls builds for that object.
  for (const MediaObject& object : list) keys.push_back(counter.Next(object.place, object.shape_name));
  RewritesByKey grouped;
  for (const ControlRewrite& rewrite : rewrites) {
    // An index past the end is reported and dropped. The kept pointers point into `rewrites`,
    // which must outlive the map.
    if (rewrite.object < list.size())
      grouped[keys[rewrite.object]].push_back(&rewrite);
    else
      AddError("no object " + std::to_string(rewrite.object) + " in the list", error);
  }
  return grouped;
}

void SetFoundControls(Application& application, Presentation& copy, const MediaList& list,
                      RewritesByKey grouped, std::string* error) {
  std::string version;
  if (Failed(application.Version(&version))) version.clear();
  std::map<ObjectKey, std::size_t> index_of;
  KeyCounter list_counter;
  for (std::size_t i = 0; i < list.size(); ++i)
    index_of[list_counter.Next(list[i].place, list[i].shape_name)] = i;
  KeyCounter copy_counter;
  // The copy is walked in the same fixed order that the list was read in, so copy_counter yields
  // the same keys for the same objects.
  VisitMediaControls(copy, MasterPlacesOf(version), [&](const FoundControl& found) {
    const ObjectKey key = copy_counter.Next(found.place, found.shape_name);
    auto wanted = grouped.find(key);
    if (wanted == grouped.end()) return;
    const std::string failed = SetObject(found, list[index_of[key]], wanted->second);
    if (!failed.empty()) AddError(failed, error);
    // Erasing each handled key leaves in `grouped` only the objects the copy never produced.
    grouped.erase(wanted);
  });
  for (const auto& [key, rewrites] : grouped)
    AddError(ObjectText(list[index_of[key]]) + ": not found in the copy", error);
}

}  // namespace

bool SavePresentationCopy(Application& application, Presentation& presentation,
                          const std::string& path, unsigned code_page, std::string* error,
                          bool* default_format) {
  std::string version;
  if (Failed(application.Version(&version))) version.clear();
  const std::string name = SplitFolderAndName(path, code_page).name;
  const CopyFormat format = CopyFormatFor(name, version);
  *default_format = !format.known;
  const HResult status = presentation.SaveCopyAs(path, format.format);
  if (!Failed(status)) return true;
  *error = StatusText("the copy of the presentation could not be saved", status);
  return false;
}

bool SetCopyControls(Application& application, const std::string& path, const MediaList& list,
                     const std::vector<ControlRewrite>& rewrites, std::string* error) {
  error->clear();
  // Unknown indices are reported here, before the copy is opened, and they alone make the result
  // false.
  RewritesByKey grouped = GroupRewrites(list, rewrites, error);
  std::unique_ptr<Presentation> copy;
  const HResult opened = application.OpenPresentation(path, OpenArguments(), &copy);
  if (!Gave(opened, copy)) {
    AddError(StatusText("the copy could not be opened", Failed(opened) ? opened : kFail), error);
    return false;
  }
  SetFoundControls(application, *copy, list, std::move(grouped), error);
  // The copy is saved even when some properties failed, so the ones that were set are kept.
  const HResult saved = copy->Save();
  if (Failed(saved)) AddError(StatusText("the copy could not be saved", saved), error);
  // Closed on every path once the copy was opened, whatever the save returned.
  copy->Close();
  return error->empty();
}

}  // namespace office
