#pragma once

#include <cstddef>
#include <string>

#include "platform/posix/unique_fd.h"

// How a replacement treats the file it replaces.
enum class Replacement {
  // A file the user picked or the preparation writes. One that is not there yet holds
  // nothing to lose: it is written in place, and a failed write removes it again. One
  // that is read-only is not replaced.
  kUserFile,
  // The settings store, which other processes read without taking the lock: always
  // written beside it and flushed to the disk before it takes the name; it keeps the
  // old store's permissions (a new store is the user's alone); a store that is a link
  // (as dotfile managers make them) is replaced where the link points, so the link
  // stays.
  kSettingsStore,
};

// A new file beside the target that takes the target's name only when Commit() is
// called; dropped otherwise. A reader never sees the target half-written.
class PendingFile {
 public:
  PendingFile(const std::string& target, Replacement kind);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }
  // The system's reason for the last failure.
  const std::string& error() const { return error_; }
  void set_error(int code);

  bool Write(const char* data, std::size_t size);
  // Closes the new file; false when its data may not have reached the disk.
  bool Finish();
  // Gives the finished file the target's name in one step.
  bool Commit();

 private:
  bool OpenBeside(const std::string& folder);

  const Replacement kind_;
  std::string target_;
  std::string path_;  // the new file's; empty once it is the target or is gone
  unique_fd fd_;
  std::string error_;
  bool in_place_ = false;
};

// True when nobody may write the file at `path`: a user file that is read-only is
// not replaced.
bool IsReadOnlyFile(const std::string& path);

// Writes `contents` as the whole file at `path` through a PendingFile. On failure the
// old file is still there, whole, and `error` (when given) holds the system's reason.
bool WriteWholeFile(const std::string& path, const std::string& contents, Replacement kind,
                    std::string* error);
