#include "common/ports/file_system.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

class PosixInputFile : public InputFile {
 public:
  explicit PosixInputFile(std::FILE* file) : file_(file) {}
  ~PosixInputFile() override { std::fclose(file_); }
  PosixInputFile(const PosixInputFile&) = delete;
  PosixInputFile& operator=(const PosixInputFile&) = delete;

  std::size_t Read(void* buffer, std::size_t size) override {
    std::size_t n = std::fread(buffer, 1, size, file_);
    if (n == 0 && std::ferror(file_)) error_ = std::strerror(errno);
    return n;
  }
  const std::string& error() const override { return error_; }

 private:
  std::FILE* file_;
  std::string error_;
};

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) override {
    if (IsDirectory(path)) {
      if (error) *error = std::strerror(EISDIR);
      return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      if (error) *error = std::strerror(errno);
      return nullptr;
    }
    return std::make_unique<PosixInputFile>(file);
  }

  bool DirectoryExists(const std::string& path) override { return IsDirectory(path); }

  std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                            const std::string& pattern) override {
    std::vector<DirectoryEntry> entries;
    // The shell's "*.*" matches names without a dot too.
    const std::string glob = pattern == "*.*" ? std::string("*") : pattern;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return entries;
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (::fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
      entries.push_back({name, IsDirectory(folder + "/" + name)});
    }
    ::closedir(dir);
    return entries;
  }

  std::string WindowsFolder() override { return std::string(); }

  std::string ModuleFolder() override {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    std::string path(buffer, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static PosixFileSystem file_system;
  return file_system;
}
