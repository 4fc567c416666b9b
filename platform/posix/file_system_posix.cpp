#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/ascii.h"
#include "common/ports/file_system.h"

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

std::string InFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

class DirectoryHandle {
 public:
  explicit DirectoryHandle(DIR* dir) : dir_(dir) {}
  ~DirectoryHandle() {
    if (dir_) ::closedir(dir_);
  }
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;
  DIR* get() const { return dir_; }

 private:
  DIR* dir_;
};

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
    DirectoryHandle dir(::opendir(folder.c_str()));
    if (!dir.get()) return entries;
    while (dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
      entries.push_back({name, IsDirectory(InFolder(folder, name))});
    }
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
