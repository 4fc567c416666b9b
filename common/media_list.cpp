/*
 * Runs the needs check over a media list, tallies the results and words an object's place.
 * SummarizeMediaList takes its file and address counts from the needs that CheckMediaList fills
 * in, so it reads empty needs until that check has run.
 */
#include "common/media_list.h"

void CheckMediaList(MediaList& list, NeedsContext& context) {
  for (MediaObject& object : list) {
    object.needs = object.readable ? FindObjectNeeds(object.control, object.properties, context)
                                   : ObjectNeeds();
    // This is set after the branch, so an unreadable object, whose needs are empty, still carries
    // its control.
    object.needs.control = object.control;
  }
}

namespace {

void CountFile(const NeededFile& file, MediaSummary* summary) {
  ++summary->files;
  switch (file.state) {
    // Outside files count both here and in `outside`, so found, missing, unreadable_files and
    // refused add up to `files`.
    case NeedState::kFound: ++summary->found; break;
    case NeedState::kMissing: ++summary->missing; break;
    case NeedState::kOutsideFound:
      ++summary->found;
      ++summary->outside;
      break;
    case NeedState::kOutsideMissing:
      ++summary->missing;
      ++summary->outside;
      break;
    case NeedState::kUnreadable: ++summary->unreadable_files; break;
    case NeedState::kRefused: ++summary->refused; break;
  }
}

}  // namespace

MediaSummary SummarizeMediaList(const MediaList& list) {
  MediaSummary summary;
  for (const MediaObject& object : list) {
    ++summary.objects;
    if (!object.readable) ++summary.unreadable_objects;
    for (const NeededFile& file : object.needs.files) CountFile(file, &summary);
    summary.web_addresses += object.needs.web_addresses.size();
  }
  return summary;
}

// An object with no files counts as found, while any unreadable or refused file keeps `found`
// below `files`.
bool MediaSummary::AllFound() const { return unreadable_objects == 0 && found == files; }

std::string ObjectPlaceText(const ObjectPlace& place) {
  switch (place.kind) {
    case ObjectPlaceKind::kSlide: return "slide " + std::to_string(place.slide);
    case ObjectPlaceKind::kMaster: return place.name.empty() ? "master" : "master " + place.name;
    case ObjectPlaceKind::kTitleMaster:
      return place.name.empty() ? "title master" : "title master " + place.name;
    case ObjectPlaceKind::kLayout: return "layout " + place.name;
  }
  // This is reached only for a value outside the enum.
  return "";
}
