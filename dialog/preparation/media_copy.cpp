#include "dialog/preparation/media_copy.h"

#include "common/ports/file_system.h"
#include "dialog/preparation/path_text.h"
#include "dialog/preparation/preparation_messages.h"

namespace {

bool IsPresentationFolder(Preparation& prep, const std::string& folder) {
  switch (prep.folder_rule) {
    case FolderRule::kTextIgnoringCase:
      return EqualIgnoringCase(folder, prep.folder, prep.code_page);
    case FolderRule::kSameDirectory:
      return !folder.empty() && prep.files.IsSameFile(folder, prep.folder);
  }
  return false;
}

}  // namespace

OkResult PlanMediaCopy(Preparation& prep, const std::string& source, MediaCopy* plan) {
  if (!prep.files.FileExists(source)) return TellFileMissing(prep);
  const FolderAndName parts = SplitFolderAndName(source, prep.code_page);
  plan->source = source;
  plan->target = prep.folder + parts.name;
  plan->in_place = IsPresentationFolder(prep, parts.folder);
  plan->media_path = source;
  if (plan->in_place) return Prepared();
  // Copying a file over itself would be harmless with our copy, but it would waste the
  // time of a large file and name the file by a spelling the add-in may not resolve.
  if (prep.files.IsSameFile(source, plan->target)) {
    plan->in_place = true;
    plan->media_path = plan->target;
    return Prepared();
  }
  plan->media_path = plan->target;
  return Prepared();
}

OkResult BringIntoFolder(Preparation& prep, const MediaCopy& plan) {
  if (plan.in_place) return Prepared();
  FileSystem& files = prep.files;
  if (files.IsReadOnly(plan.target) && !files.ClearReadOnly(plan.target, nullptr))
    return TellCannotReplace(prep, plan.target);
  switch (files.CopyReplacing(plan.source, plan.target, nullptr)) {
    case CopyError::kNone: return Prepared();
    case CopyError::kReplacing: return TellCannotReplace(prep, plan.target);
    case CopyError::kReading:
    case CopyError::kWriting: break;
  }
  return TellCopyFailed(prep, SplitFolderAndName(plan.source, prep.code_page).name);
}
