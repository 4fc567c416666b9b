#pragma once

#include <string>
#include <utility>

// The INI-file reader: one value at a time from the file at `path`, as the Windows
// profile functions read it (the rules are those of common/ini_text.h). Nothing is
// cached and construction does not touch the disk: every read opens the file anew, so
// an edit made while the program runs is seen by the next read. A missing or
// unreadable file reads as empty. The path is used as given; give a full one (Windows
// looks for a bare file name in the Windows folder, other systems in the working one).
class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  // The untrimmed value, at most 2047 bytes; empty when the file, section or key is
  // missing.
  std::string ReadString(const std::string& section, const std::string& key) const;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
