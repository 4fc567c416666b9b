/*
 * Plans and performs the copy of a user's file into a folder. PlanCopyInto records the source and
 * the target, decides whether the file already lies there, and chooses the path the request
 * receives. CarryOut then copies unless the file is in place and maps copy errors to three steps,
 * which BringIntoFolder and BringMusicIntoAlbum turn into their own messages. A plan must be made
 * before it is carried out.
 */
#include "dialog/preparation/media_copy.h"

#include "common/ports/file_system.h"
#include "common/path.h"
#include "dialog/preparation/preparation_messages.h"

namespace {

// Compares either the text, character by character under the code page and ignoring case, or the
// directories themselves through the file system; under the second rule a bare name, whose folder
// is empty, never counts as in place.
bool IsSameFolder(Preparation& prep, const std::string& folder, const std::string& other) {
  switch (prep.folder_rule) {
    case FolderRule::kTextIgnoringCase:
      return EqualIgnoringCase(folder, other, prep.code_page);
    case FolderRule::kSameDirectory:
      return !folder.empty() && prep.files.IsSameFile(folder, other);
  }
  // Reached only for a rule value outside the enum.
  return false;
}

enum class CopyStep { kDone, kCannotReplace, kCopyFailed };

CopyStep CarryOut(Preparation& prep, const MediaCopy& plan) {
  if (plan.in_place) return CopyStep::kDone;
  FileSystem& files = prep.files;
  // A read-only target that cannot be made writable is treated like a target the copy itself could
  // not replace.
  if (files.IsReadOnly(plan.target) && !files.ClearReadOnly(plan.target, nullptr))
    return CopyStep::kCannotReplace;
  switch (files.CopyReplacing(plan.source, plan.target, nullptr)) {
    case CopyError::kNone: return CopyStep::kDone;
    case CopyError::kReplacing: return CopyStep::kCannotReplace;
    case CopyError::kReading:
    case CopyError::kWriting:
    // Read, write and cancel failures all become one copy failure.
    case CopyError::kCancelled: break;
  }
  return CopyStep::kCopyFailed;
}

std::string SourceName(Preparation& prep, const MediaCopy& plan) {
  return SplitFolderAndName(plan.source, prep.code_page).name;
}

}  // namespace

bool PlanCopyInto(Preparation& prep, const std::string& source, const std::string& folder,
                  MediaCopy* plan) {
  if (!prep.files.FileExists(source)) return false;
  const FolderAndName parts = SplitFolderAndName(source, prep.code_page);
  plan->source = source;
  plan->target = folder + parts.name;
  plan->in_place = IsSameFolder(prep, parts.folder, folder);
  plan->media_path = source;
  // Found in the folder by name: the request keeps the source as typed.
  if (plan->in_place) return true;
  // Copying a file over itself would be harmless with our copy, but it would waste the
  // time of a large file and name the file by a spelling the add-in may not resolve.
  plan->in_place = prep.files.IsSameFile(source, plan->target);
  plan->media_path = plan->target;
  return true;
}

OkResult PlanMediaCopy(Preparation& prep, const std::string& source, MediaCopy* plan) {
  if (!PlanCopyInto(prep, source, prep.folder, plan)) return TellFileMissing(prep);
  return Prepared();
}

OkResult BringIntoFolder(Preparation& prep, const MediaCopy& plan) {
  switch (CarryOut(prep, plan)) {
    case CopyStep::kDone: return Prepared();
    case CopyStep::kCannotReplace: return TellCannotReplace(prep, plan.target);
    case CopyStep::kCopyFailed: break;
  }
  return TellCopyFailed(prep, SourceName(prep, plan));
}

OkResult BringMusicIntoAlbum(Preparation& prep, const MediaCopy& plan) {
  switch (CarryOut(prep, plan)) {
    case CopyStep::kDone: return Prepared();
    case CopyStep::kCannotReplace: return TellCannotReplace(prep, plan.target);
    case CopyStep::kCopyFailed: break;
  }
  // The album's failure message names the presentation folder, not the album folder.
  return TellAlbumCopyFailed(prep, SourceName(prep, plan), prep.folder);
}
