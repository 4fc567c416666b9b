#pragma once

// Carries out a collection plan: fills the incomplete folder (the presentation's copy,
// then every file, chunk by chunk, with progress and Cancel), has the copy's controls
// set, and gives the folder its final name once everything is there. Nothing is ever
// deleted; after Cancel or a failure the folder keeps its incomplete name, and nothing
// outside it has changed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/collection_plan.h"
#include "common/ports/file_system.h"

struct CollectProgress {
  std::uint64_t bytes_done = 0;
  std::uint64_t total_bytes = 0;
  std::size_t file = 0;      // of the copies, from 0
  std::size_t files = 0;
  std::string destination;   // the file being copied, relative to the collection folder
};

// What only the caller can do: show the progress, and work on the presentation's copy
// (PowerPoint saves and changes it).
class CollectListener {
 public:
  virtual ~CollectListener() = default;
  // Asked before each file and between its chunks; false is Cancel.
  virtual bool Continue(const CollectProgress& progress) = 0;
  // Saves the presentation's copy at `path`, in the format its name asks for;
  // `default_format` tells when the name asks for none PowerPoint knows, so that the copy
  // got PowerPoint's default one.
  virtual bool SaveCopy(const std::string& path, std::string* error, bool* default_format) = 0;
  // Opens the copy at `path` without a window, gives its controls the rewrites, saves
  // and closes it.
  virtual bool SetCopyControls(const std::string& path, const std::vector<PropertyRewrite>& rewrites,
                               std::string* error) = 0;
};

// What to do with names the plan found already there.
enum class ExistingNames {
  kRefuse,   // touch nothing: the collection stops before it starts
  kReplace,  // fill the folder that is there (the incomplete one, or the final one, which
             // takes the incomplete name while it is filled); files of those names are
             // replaced, others stay
};

struct CollectOptions {
  ExistingNames existing = ExistingNames::kRefuse;
  // For tests of Cancel: the copy of this destination stops after its first chunk, its
  // new file open, and asks the listener again and again until it answers false.
  std::string hold_destination;
};

enum class CollectOutcome {
  kComplete,   // everything is in the folder under its final name
  kCancelled,  // stopped by the user: the folder keeps its incomplete name
  kFailed,     // something could not be copied or saved: ditto, `error` or `failed` say why
  kRefused,    // the plan was refused or the names are taken: nothing was touched
};

struct FailedCopy {
  std::string source;
  std::string destination;
  std::string reason;
};

struct CollectReport {
  CollectOutcome outcome = CollectOutcome::kFailed;
  std::string folder;  // where the collection now is
  std::string error;   // why the collection as a whole stopped
  std::vector<std::string> copied;  // destinations
  std::vector<FailedCopy> failed;
  std::vector<LeftOut> left_out;    // from the plan: missing, unreadable, refused
  std::vector<PropertyRewrite> rewrites;
  bool copy_in_default_format = false;  // the copy's name, not its body, may mislead
  bool controls_set = false;        // the rewrites are in the copy (true when there are none)
  std::string controls_error;
};

CollectReport Collect(const CollectionPlan& plan, FileSystem& files, CollectListener& listener,
                      const CollectOptions& options, unsigned code_page);

const char* CollectOutcomeName(CollectOutcome outcome);
