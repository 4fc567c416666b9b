#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

struct DirectoryEntry {
  std::string name;  // bare name, no folder
  bool is_directory = false;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // nullptr when the file cannot be opened; `error` then holds the system's reason.
  virtual std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) = 0;

  virtual bool DirectoryExists(const std::string& path) = 0;

  // Entries of `folder` whose names match the wildcard `pattern` ("*", "?" as the
  // Windows shell reads them, without regard to case), in the order the system lists
  // them, never "." or "..". Missing or unreadable folders give no entries.
  virtual std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                                    const std::string& pattern) = 0;

  // The Windows folder, without a trailing separator; empty where there is none.
  virtual std::string WindowsFolder() = 0;

  // Folder of the running module (the DLL or program holding this code), in its long
  // form, ending with a separator.
  virtual std::string ModuleFolder() = 0;
};

// The running system's file system (Windows or POSIX adapter, chosen by the build).
FileSystem& SystemFileSystem();
