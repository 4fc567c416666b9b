#pragma once

#include <string>

// Deletes files. Kept apart from FileSystem because only the add-in removes anything.
class FileRemover {
 public:
  virtual ~FileRemover() = default;
  // False, with the system's reason in `error`, when the file is still there.
  virtual bool RemoveFile(const std::string& path, std::string* error) = 0;
};

// The running system's file remover (chosen by the build).
FileRemover& SystemFileRemover();
