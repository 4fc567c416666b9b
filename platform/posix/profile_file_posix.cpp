#include <cstdio>

#include "common/ini_text.h"
#include "common/profile_file.h"

namespace {

class ScopedFile {
 public:
  explicit ScopedFile(std::FILE* file) : file_(file) {}
  ~ScopedFile() {
    if (file_) std::fclose(file_);
  }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

// The whole file, or empty when it cannot be read (a folder, for one), as the profile
// functions read an unreadable file.
std::string ReadWholeFile(const std::string& path) {
  ScopedFile file(std::fopen(path.c_str(), "rb"));
  if (!file.get()) return std::string();
  std::string contents;
  char chunk[8192];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) contents.append(chunk, n);
  if (std::ferror(file.get())) return std::string();
  return contents;
}

}  // namespace

std::string ProfileFile::ReadString(const std::string& section, const std::string& key) const {
  return ReadIniValue(ReadWholeFile(path_), section, key);
}
