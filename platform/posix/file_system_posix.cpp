#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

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

bool Stat(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st) == 0; }

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return Stat(path, &st) && !S_ISDIR(st.st_mode);
}

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

bool IsReadOnlyFile(const std::string& path) {
  struct stat st;
  return Stat(path, &st) && !S_ISDIR(st.st_mode) && (st.st_mode & kAnyWrite) == 0;
}

std::string SystemError(int code) { return std::strerror(code); }

// Big enough to keep the disk busy, small enough that a copy's memory does not depend
// on the file's size.
constexpr std::size_t kCopyBufferSize = std::size_t{1} << 20;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // Closing reports the last write errors of some file systems (NFS), so it is checked.
  bool Close() {
    if (fd_ < 0) return true;
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

// A new file beside the target that takes the target's name only when Commit() is
// called; dropped otherwise.
class PendingFile {
 public:
  explicit PendingFile(const std::string& target) : fd_(-1) {
    // A file that is not there yet holds nothing to lose: it is written in place, and a
    // failed write removes it again. One that exists is replaced through a temporary
    // file, so that it stays whole until the new one is complete.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_.Reset(fd);
      path_ = target;
      in_place_ = true;
      return;
    }
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = folder + ".~vt" + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
              ".tmp";
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_.Reset(fd);
        return;
      }
      const int code = errno;
      error_ = SystemError(code);
      if (code != EEXIST) break;
    }
    path_.clear();
  }
  ~PendingFile() {
    fd_.Close();
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }
  const std::string& error() const { return error_; }
  void set_error(int code) { error_ = SystemError(code); }

  bool Write(const char* data, std::size_t size) {
    while (size > 0) {
      ssize_t n = ::write(fd_.get(), data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = SystemError(n < 0 ? errno : ENOSPC);
        return false;
      }
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  bool Finish() {
    if (fd_.Close()) return true;
    error_ = SystemError(errno);
    return false;
  }

  // Gives the finished file the target's name in one step.
  bool Commit(const std::string& target) {
    if (in_place_) {
      path_.clear();
      return true;
    }
    if (IsReadOnlyFile(target)) {
      error_ = SystemError(EACCES);
      return false;
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      error_ = SystemError(errno);
      return false;
    }
    path_.clear();
    return true;
  }

 private:
  FileDescriptor fd_;
  std::string path_;
  std::string error_;
  bool in_place_ = false;
};

enum class KernelCopy { kDone, kUnsupported, kFailed };

// Lets the kernel copy, as cp does, without the bytes passing through this process.
// kUnsupported, with nothing written, when the two file systems do not allow it.
KernelCopy CopyInKernel(int in, PendingFile& out) {
  bool any = false;
  for (;;) {
    ssize_t n = ::copy_file_range(in, nullptr, out.fd(), nullptr, std::size_t{1} << 30, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && !any &&
        (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP))
      return KernelCopy::kUnsupported;
    if (n < 0) {
      out.set_error(errno);
      return KernelCopy::kFailed;
    }
    if (n == 0) return KernelCopy::kDone;
    any = true;
  }
}

CopyError CopyThroughBuffer(int in, PendingFile& out) {
  std::vector<char> buffer(kCopyBufferSize);
  for (;;) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.set_error(errno);
      return CopyError::kReading;
    }
    if (n == 0) return CopyError::kNone;
    if (!out.Write(buffer.data(), static_cast<std::size_t>(n))) return CopyError::kWriting;
  }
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

CopyError Fail(const std::string& reason, CopyError where, std::string* error) {
  if (error) *error = reason;
  return where;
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

  bool FileExists(const std::string& path) override { return IsRegularFile(path); }

  bool IsReadOnly(const std::string& path) override { return IsReadOnlyFile(path); }

  bool ClearReadOnly(const std::string& path, std::string* error) override {
    struct stat st;
    if (Stat(path, &st) && ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0)
      return true;
    if (error) *error = SystemError(errno);
    return false;
  }

  CopyError CopyReplacing(const std::string& source, const std::string& target,
                          std::string* error) override {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid() || IsDirectory(source)) {
      if (error) *error = SystemError(in.valid() ? EISDIR : errno);
      return CopyError::kReading;
    }
    PendingFile out(target);
    if (!out.valid()) return Fail(out.error(), CopyError::kWriting, error);
    KernelCopy kernel = CopyInKernel(in.get(), out);
    if (kernel == KernelCopy::kFailed) return Fail(out.error(), CopyError::kWriting, error);
    if (kernel == KernelCopy::kUnsupported) {
      CopyError copied = CopyThroughBuffer(in.get(), out);
      if (copied != CopyError::kNone) return Fail(out.error(), copied, error);
    }
    if (!out.Finish()) return Fail(out.error(), CopyError::kWriting, error);
    if (!out.Commit(target)) return Fail(out.error(), CopyError::kReplacing, error);
    return CopyError::kNone;
  }

  bool WriteWholeFile(const std::string& path, const std::string& contents,
                      std::string* error) override {
    PendingFile out(path);
    bool written = out.valid() && out.Write(contents.data(), contents.size()) && out.Finish() &&
                   out.Commit(path);
    if (!written && error) *error = out.error();
    return written;
  }

  bool CreateFolder(const std::string& path, std::string* error) override {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (IsDirectory(path)) return true;
    if (error) *error = code ? code.message() : SystemError(EEXIST);
    return false;
  }

  bool IsSameFile(const std::string& a, const std::string& b) override {
    struct stat first, second;
    return Stat(a, &first) && Stat(b, &second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
  }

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
