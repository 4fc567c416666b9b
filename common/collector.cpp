/*
 * Carries out a collection plan through a Collector that Collect builds and runs once per call.
 * Run checks the plan's refusal, prepares the incomplete folder, has the listener save the
 * presentation's copy into it, copies each planned file in chunks, has the copy's controls set,
 * then renames the folder to its final name. Each step writes into the one report_ and sets its
 * outcome before it can stop, so an early return still says why. FileProgress turns one file's
 * written bytes into the collection's progress_ and asks the listener whether to go on.
 */
#include "common/collector.h"

#include "common/path.h"

namespace {

constexpr char kNamesTaken[] = "the collection's folder is already there";
constexpr char kBothNamesTaken[] =
    "the collection's folder is there under both its final and its incomplete name";
constexpr char kCopiesFailed[] = "some files could not be copied";

// One file's chunks, told to the listener as the collection's progress.
class FileProgress : public CopyProgress {
 public:
  FileProgress(CollectListener& listener, CollectProgress& progress, bool hold)
      : listener_(listener), progress_(progress), start_(progress.bytes_done), hold_(hold) {}

  // bytes_written counts from the file's own start, so start_ is added: a file begun at 4096 bytes
  // done that has written 1000 shows 5096.
  bool Continue(std::uint64_t bytes_written) override {
    progress_.bytes_done = start_ + bytes_written;
    if (!listener_.Continue(progress_)) return false;
    if (!hold_) return true;
    // With hold_, the first chunk's call always returns false, but only after the listener has
    // answered false, so the new file stays open until the caller's Cancel.
    while (listener_.Continue(progress_)) {
    }
    return false;
  }

 private:
  CollectListener& listener_;
  CollectProgress& progress_;
  const std::uint64_t start_;
  const bool hold_;
};

class Collector {
 public:
  Collector(const CollectionPlan& plan, FileSystem& files, CollectListener& listener,
            const CollectOptions& options, unsigned code_page)
      : plan_(plan), files_(files), listener_(listener), options_(options), code_page_(code_page) {}

  CollectReport Run();

 private:
  bool PrepareFolder();
  bool SaveCopy();
  bool CopyFiles();
  bool CopyFile(const PlannedCopy& copy);
  void SetControls();
  void Finish();
  // A name counts as taken by a file as well as by a folder.
  bool Taken(const std::string& path) { return files_.FileExists(path) || files_.DirectoryExists(path); }
  // Every destination is joined under the incomplete name, since the folder takes its final name
  // only in Finish.
  std::string InFolder(const std::string& name) const {
    return JoinPath(plan_.incomplete_folder, name, code_page_);
  }

  const CollectionPlan& plan_;
  FileSystem& files_;
  CollectListener& listener_;
  const CollectOptions& options_;
  const unsigned code_page_;
  CollectProgress progress_;
  CollectReport report_;
};

CollectReport Collector::Run() {
  // Set before any step can stop, so even a refused or failed report carries the plan's left-out
  // files and rewrites.
  report_.left_out = plan_.left_out;
  report_.rewrites = plan_.rewrites;
  report_.folder = plan_.incomplete_folder;
  if (plan_.refusal != PlanRefusal::kNone) {
    report_.outcome = CollectOutcome::kRefused;
    report_.error = PlanRefusalName(plan_.refusal);
    return report_;
  }
  // PrepareFolder and SaveCopy set the outcome and error themselves.
  if (!PrepareFolder() || !SaveCopy()) return report_;
  if (!CopyFiles()) {
    report_.outcome = CollectOutcome::kCancelled;
    return report_;
  }
  SetControls();
  Finish();
  return report_;
}

// Names are looked at again here, not taken from the plan: the dialog's question may have
// waited while something else made them.
bool Collector::PrepareFolder() {
  const bool folder_taken = Taken(plan_.folder);
  const bool incomplete_taken = Taken(plan_.incomplete_folder);
  // Refused while only names are checked, so those returns say nothing was touched; once a folder
  // is renamed or created, a failure is kFailed.
  report_.outcome = CollectOutcome::kRefused;
  if ((folder_taken || incomplete_taken) && options_.existing == ExistingNames::kRefuse) {
    report_.error = kNamesTaken;
    return false;
  }
  if (folder_taken && incomplete_taken) {
    report_.error = kBothNamesTaken;
    return false;
  }
  // A final or incomplete name held by a file rather than a folder cannot be filled.
  if ((folder_taken && !files_.DirectoryExists(plan_.folder)) ||
      (incomplete_taken && !files_.DirectoryExists(plan_.incomplete_folder))) {
    report_.error = kNamesTaken;  // by a file, which is not filled
    return false;
  }
  report_.outcome = CollectOutcome::kFailed;
  // An incomplete folder already there is filled as it is; a final folder alone is first renamed
  // to the incomplete name; with neither, a new folder is made.
  if (incomplete_taken) return true;
  if (folder_taken) return files_.RenameFolder(plan_.folder, plan_.incomplete_folder, &report_.error);
  return files_.CreateFolder(plan_.incomplete_folder, &report_.error);
}

bool Collector::SaveCopy() {
  std::string error;
  if (listener_.SaveCopy(InFolder(plan_.presentation_name), &error,
                         &report_.copy_in_default_format))
    return true;
  report_.outcome = CollectOutcome::kFailed;
  report_.error = "the presentation's copy could not be saved: " + error;
  return false;
}

// False on Cancel. A file that cannot be copied is reported, and the others go on.
bool Collector::CopyFiles() {
  // Errors here go unrecorded; CopyFile makes each file's own folder again and reports a failure
  // there.
  for (const std::string& folder : plan_.folders) files_.CreateFolder(InFolder(folder), nullptr);
  progress_.total_bytes = plan_.total_bytes;
  progress_.files = plan_.copies.size();
  for (std::size_t at = 0; at < plan_.copies.size(); ++at) {
    progress_.file = at;
    progress_.destination = plan_.copies[at].destination;
    // After each file, bytes_done becomes start plus the planned size, whatever was written, so a
    // failed file still moves progress on: start 100 and size 50 give 150.
    const std::uint64_t start = progress_.bytes_done;
    if (!listener_.Continue(progress_) || !CopyFile(plan_.copies[at])) return false;
    progress_.bytes_done = start + plan_.copies[at].size;
  }
  return true;
}

bool Collector::CopyFile(const PlannedCopy& copy) {
  const std::string target = InFolder(copy.destination);
  std::string folder = SplitFolderAndName(copy.destination, code_page_).folder;
  // A destination with no folder part leaves this empty, and then no folder is made.
  if (!folder.empty()) folder.pop_back();  // its separator
  std::string error;
  // A folder that cannot be made fails only this file; returning true lets the others go on.
  if (!folder.empty() && !files_.CreateFolder(InFolder(folder), &error)) {
    report_.failed.push_back({copy.source, copy.destination, error});
    return true;
  }
  FileProgress progress(listener_, progress_, copy.destination == options_.hold_destination);
  const CopyError copied = files_.CopyInChunks(copy.source, target, progress, &error);
  switch (copied) {
    case CopyError::kNone: report_.copied.push_back(copy.destination); return true;
    // Only Cancel stops the loop; reading, writing and replacing errors are recorded below and the
    // other files are still copied.
    case CopyError::kCancelled: return false;
    case CopyError::kReading:
    case CopyError::kWriting:
    case CopyError::kReplacing: break;
  }
  report_.failed.push_back({copy.source, copy.destination, error});
  return true;
}

void Collector::SetControls() {
  // Runs only after every file is copied and never changes the outcome; with no rewrites the
  // listener is not asked and controls_set is true.
  report_.controls_set =
      plan_.rewrites.empty() ||
      listener_.SetCopyControls(InFolder(plan_.presentation_name), plan_.rewrites,
                                &report_.controls_error);
}

void Collector::Finish() {
  // Any failed copy keeps the incomplete name; only a successful rename gives kComplete and moves
  // report_.folder to the final name, otherwise RenameFolder's error stays.
  report_.outcome = CollectOutcome::kFailed;
  if (!report_.failed.empty()) {
    report_.error = kCopiesFailed;
  } else if (files_.RenameFolder(plan_.incomplete_folder, plan_.folder, &report_.error)) {
    report_.outcome = CollectOutcome::kComplete;
    report_.folder = plan_.folder;
  }
}

}  // namespace

CollectReport Collect(const CollectionPlan& plan, FileSystem& files, CollectListener& listener,
                      const CollectOptions& options, unsigned code_page) {
  // A new Collector per call, so progress_ and report_ start from their defaults.
  return Collector(plan, files, listener, options, code_page).Run();
}

const char* CollectOutcomeName(CollectOutcome outcome) {
  switch (outcome) {
    case CollectOutcome::kComplete: return "complete";
    case CollectOutcome::kCancelled: return "cancelled";
    case CollectOutcome::kFailed: return "failed";
    case CollectOutcome::kRefused: return "refused";
  }
  // Reached only for a value outside the enum's four.
  return "";
}
