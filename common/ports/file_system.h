#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A file opened for sequential reading.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes; returns how many were read, 0 at the end of the file.
  // A read error also returns 0 and is told by error().
  virtual std::size_t Read(void* buffer, std::size_t size) = 0;
  virtual const std::string& error() const = 0;
};

// Where a copy failed: reading the source or writing the new file (nothing was
// replaced), or putting the finished copy in place of the file already there (which is
// still there, unchanged); or the copy was stopped by its caller, with nothing replaced.
enum class CopyError { kNone, kReading, kWriting, kReplacing, kCancelled };

// Told of a long copy's progress between its chunks, so that a dialog can show it and
// stop a copy of a gigabyte part way.
class CopyProgress {
 public:
  virtual ~CopyProgress() = default;
  // `bytes_written` of the file so far; false stops the copy.
  virtual bool Continue(std::uint64_t bytes_written) = 0;
};

struct DirectoryEntry {
  std::string name;  // bare name, no folder
  bool is_directory = false;
};

struct FileVersionNumber {
  int major = 0;
  int minor = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens a regular file only: a pipe, a device or a folder is refused at once, never
  // waited on. nullptr when the file cannot be opened; `error` then holds the reason.
  virtual std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) = 0;

  virtual bool DirectoryExists(const std::string& path) = 0;

  // True when a file, not a folder, is at `path`.
  virtual bool FileExists(const std::string& path) = 0;

  // True when the file at `path` is marked read-only (on POSIX: nobody may write it).
  virtual bool IsReadOnly(const std::string& path) = 0;

  // Lets the file at `path` be replaced: on Windows its attributes become the archive
  // attribute alone (hidden and system block a replacement as read-only does); on
  // POSIX its owner may write it.
  virtual bool ClearReadOnly(const std::string& path, std::string* error) = 0;

  // Copies `source`, a regular file (anything else is refused as kReading), to
  // `target`, replacing a file already there. The copy streams
  // through a fixed buffer into a new file beside `target`, which takes the target's
  // name only once every byte is written: the target is never seen half-written, a
  // failed copy leaves it as it was, and a source that is the target itself is not
  // harmed. A read-only target is not replaced (kReplacing); clear it first.
  virtual CopyError CopyReplacing(const std::string& source, const std::string& target,
                                  std::string* error) = 0;

  // As CopyReplacing, asking `progress` between chunks whether to go on. A copy that
  // is stopped gives kCancelled and leaves no new file, and the target as it was.
  virtual CopyError CopyInChunks(const std::string& source, const std::string& target,
                                 CopyProgress& progress, std::string* error) = 0;

  // The size of the file at `path`; nothing when no file is there.
  virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;

  // Gives the folder `from` the name `to` in one step, on the same volume. Never
  // replaces: false when anything is at `to` already.
  virtual bool RenameFolder(const std::string& from, const std::string& to,
                            std::string* error) = 0;

  // Writes `contents` as the whole file at `path`, replacing one already there, with
  // the same guarantees as CopyReplacing.
  virtual bool WriteWholeFile(const std::string& path, const std::string& contents,
                              std::string* error) = 0;

  // Creates the folder with every missing parent; true when it exists afterwards.
  virtual bool CreateFolder(const std::string& path, std::string* error) = 0;

  // True when both paths exist and name one file or folder, however each is spelled
  // (other letter case, a link, a short name, another drive mapping): the same device
  // and inode on POSIX, the same volume serial number and file index on Windows.
  virtual bool IsSameFile(const std::string& a, const std::string& b) = 0;

  // Entries of `folder` whose names match the wildcard `pattern` ("*", "?" as the
  // Windows shell reads them, without regard to case), in the order the system lists
  // them, never "." or "..". Missing or unreadable folders give no entries.
  virtual std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                                    const std::string& pattern) = 0;

  // The Windows folder, without a trailing separator; empty where there is none.
  virtual std::string WindowsFolder() = 0;

  // The first two parts of the file version in the file's version resource ("11.2" of
  // 11.2.202.228); nothing for a file without one, and wherever files have none.
  virtual std::optional<FileVersionNumber> FileVersion(const std::string& path) = 0;

  // The process's current folder, ending with a separator; empty when it cannot be told.
  virtual std::string CurrentFolder() = 0;

  // Folder of the running module (the DLL or program holding this code), in its long
  // form, ending with a separator.
  virtual std::string ModuleFolder() = 0;
};

// The running system's file system (Windows or POSIX adapter, chosen by the build).
FileSystem& SystemFileSystem();
