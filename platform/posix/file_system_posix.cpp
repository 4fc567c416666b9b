/*
 * Carries out the program's file operations with POSIX calls and gives back the system's errno
 * text wherever the caller passes an error string. A copy opens the source as a regular file and
 * writes into a PendingFile for the target. It first tries the kernel's copy_file_range, falls
 * back to a buffered read and write loop, then finishes and commits the pending file. A
 * CopyProgress is asked after every chunk and can cancel the copy.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/ports/file_system.h"
#include "platform/posix/errno_text.h"
#include "platform/posix/open_regular_file.h"
#include "platform/posix/pending_file.h"
#include "platform/posix/unique_fd.h"

namespace {

// Reads through a stdio stream that it owns, and keeps the text of the last read error for the
// caller.
class PosixInputFile : public InputFile {
 public:
  explicit PosixInputFile(unique_file file) : file_(std::move(file)) {}

  std::size_t Read(void* buffer, std::size_t size) override {
    std::size_t n = std::fread(buffer, 1, size, file_.get());
    // A short read alone is no error: only a read of zero bytes with the stream's error flag set
    // records errno's text.
    if (n == 0 && std::ferror(file_.get())) error_ = ErrnoText(errno);
    return n;
  }
  const std::string& error() const override { return error_; }

 private:
  unique_file file_;
  std::string error_;
};

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Joins the two with exactly one slash between them: "/tmp" and "/tmp/" both give "/tmp/a" for
// "a".
std::string InFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

bool Stat(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st) == 0; }

// Anything stat can reach that is not a folder counts, and because stat follows links, so does a
// device or a link to a file.
bool IsRegularFile(const std::string& path) {
  struct stat st;
  return Stat(path, &st) && !S_ISDIR(st.st_mode);
}

// Big enough to keep the disk busy, small enough that a copy's memory does not depend
// on the file's size.
constexpr std::size_t kCopyBufferSize = std::size_t{1} << 20;

// The kernel's copy goes this far between two questions to the caller: a tenth of a
// second or so on a local disk, so that Cancel is felt at once.
constexpr std::size_t kKernelChunk = std::size_t{16} << 20;

enum class KernelCopy { kDone, kUnsupported, kFailed, kCancelled };

// Lets the kernel copy, as cp does, without the bytes passing through this process.
// kUnsupported, with nothing written, when the two file systems do not allow it.
KernelCopy CopyInKernel(int in, PendingFile& out, CopyProgress& progress) {
  std::uint64_t written = 0;
  for (;;) {
    ssize_t n = ::copy_file_range(in, nullptr, out.fd(), nullptr, kKernelChunk, 0);
    if (n < 0 && errno == EINTR) continue;
    // These errors mean the method itself is refused, and they count that way only while nothing
    // has moved, so the buffered copy can start both files from the beginning.
    if (n < 0 && written == 0 &&
        (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP))
      return KernelCopy::kUnsupported;
    if (n < 0) {
      out.set_error(errno);
      return KernelCopy::kFailed;
    }
    if (n == 0) return KernelCopy::kDone;
    written += static_cast<std::uint64_t>(n);
    // The progress sees the running total: after two full 16 MiB chunks it is told 33554432.
    if (!progress.Continue(written)) return KernelCopy::kCancelled;
  }
}

CopyError CopyThroughBuffer(int in, PendingFile& out, CopyProgress& progress) {
  std::vector<char> buffer(kCopyBufferSize);
  std::uint64_t written = 0;
  for (;;) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    // A read error is stored on the pending file, so the caller takes the text of every copy error
    // from one place.
    if (n < 0) {
      out.set_error(errno);
      return CopyError::kReading;
    }
    if (n == 0) return CopyError::kNone;
    if (!out.Write(buffer.data(), static_cast<std::size_t>(n))) return CopyError::kWriting;
    written += static_cast<std::uint64_t>(n);
    if (!progress.Continue(written)) return CopyError::kCancelled;
  }
}

// Used when the caller gives no progress, so the copy is never cancelled.
class NoProgress : public CopyProgress {
 public:
  bool Continue(std::uint64_t) override { return true; }
};

CopyError Fail(const std::string& reason, CopyError where, std::string* error) {
  if (error) *error = reason;
  return where;
}

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) override {
    int code = 0;
    unique_fd fd = OpenRegularFile(path, &code);
    // fdopen runs only on a descriptor that opened; if fdopen fails, errno is the reason, and
    // otherwise the open's own code is.
    unique_file file(fd ? ::fdopen(fd.get(), "rb") : nullptr);
    if (!file) {
      if (error) *error = OpenErrorText(fd ? errno : code);
      return nullptr;
    }
    fd.release();  // the stream closes it now
    return std::make_unique<PosixInputFile>(std::move(file));
  }

  bool DirectoryExists(const std::string& path) override { return IsDirectory(path); }

  bool FileExists(const std::string& path) override { return IsRegularFile(path); }

  bool IsReadOnly(const std::string& path) override { return IsReadOnlyFile(path); }

  // Keeps the mode's permission and special bits and adds the owner's write bit, so 0444 becomes
  // 0644; if stat fails, its own errno is reported.
  bool ClearReadOnly(const std::string& path, std::string* error) override {
    struct stat st;
    if (Stat(path, &st) && ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0)
      return true;
    if (error) *error = ErrnoText(errno);
    return false;
  }

  CopyError CopyReplacing(const std::string& source, const std::string& target,
                          std::string* error) override {
    NoProgress progress;
    return CopyInChunks(source, target, progress, error);
  }

  // The steps run in a fixed order: open the source, create the pending target, copy, Finish, then
  // Commit. Each failure returns its CopyError with a reason, while a cancelled copy returns with
  // no reason text.
  CopyError CopyInChunks(const std::string& source, const std::string& target,
                         CopyProgress& progress, std::string* error) override {
    int code = 0;
    unique_fd in = OpenRegularFile(source, &code);
    if (!in) return Fail(OpenErrorText(code), CopyError::kReading, error);
    PendingFile out(target, Replacement::kUserFile);
    if (!out.valid()) return Fail(out.error(), CopyError::kWriting, error);
    KernelCopy kernel = CopyInKernel(in.get(), out, progress);
    if (kernel == KernelCopy::kCancelled) return CopyError::kCancelled;
    if (kernel == KernelCopy::kFailed) return Fail(out.error(), CopyError::kWriting, error);
    // The buffered loop runs only when the kernel refused before writing anything, and it uses the
    // same descriptors.
    if (kernel == KernelCopy::kUnsupported) {
      CopyError copied = CopyThroughBuffer(in.get(), out, progress);
      if (copied == CopyError::kCancelled) return copied;
      if (copied != CopyError::kNone) return Fail(out.error(), copied, error);
    }
    if (!out.Finish()) return Fail(out.error(), CopyError::kWriting, error);
    if (!out.Commit()) return Fail(out.error(), CopyError::kReplacing, error);
    return CopyError::kNone;
  }

  std::optional<std::uint64_t> FileSize(const std::string& path) override {
    struct stat st;
    if (!Stat(path, &st) || S_ISDIR(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
  }

  // renameat2 refuses in the kernel when the name is taken, with no moment between a
  // look and the move; a file system without it is asked first.
  bool RenameFolder(const std::string& from, const std::string& to, std::string* error) override {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
      return true;
    int code = errno;
    if (code == EINVAL || code == ENOSYS) {
      struct stat st;
      // lstat makes even a dangling link at the target count as taken; the nested choice yields 0
      // on success, EEXIST, or rename's errno.
      code = ::lstat(to.c_str(), &st) == 0 ? EEXIST
             : ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
      if (code == 0) return true;
    }
    if (error) *error = ErrnoText(code);
    return false;
  }

  bool WriteWholeFile(const std::string& path, const std::string& contents,
                      std::string* error) override {
    return ::WriteWholeFile(path, contents, Replacement::kUserFile, error);
  }

  bool CreateFolder(const std::string& path, std::string* error) override {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    // Success is judged by the result, so a folder that already existed counts. If the path is
    // something else and no error code came back, EEXIST's text is reported.
    if (IsDirectory(path)) return true;
    if (error) *error = code ? code.message() : ErrnoText(EEXIST);
    return false;
  }

  bool IsSameFile(const std::string& a, const std::string& b) override {
    struct stat first, second;
    // Compares device and inode after following links, so a link and its target are the same file.
    return Stat(a, &first) && Stat(b, &second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
  }

  std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                            const std::string& pattern) override {
    std::vector<DirectoryEntry> entries;
    unique_dir dir(::opendir(folder.c_str()));
    // A folder that cannot be opened gives an empty list, the same as a folder with no matches;
    // entries come in readdir's order, and a link to a folder is listed as a folder.
    if (!dir) return entries;
    while (dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
      entries.push_back({name, IsDirectory(InFolder(folder, name))});
    }
    return entries;
  }

  std::string WindowsFolder() override { return std::string(); }

  // Version resources are a Windows program's: nothing here carries one.
  std::optional<FileVersionNumber> FileVersion(const std::string&) override { return std::nullopt; }

  std::string CurrentFolder() override {
    char buffer[4096];
    // A path too long for the buffer makes getcwd fail and gives an empty result; otherwise the
    // folder ends in '/', so "/home/u" becomes "/home/u/".
    if (!::getcwd(buffer, sizeof buffer)) return std::string();
    const std::string folder = buffer;
    return folder.back() == '/' ? folder : folder + '/';
  }

  std::string ModuleFolder() override {
    char buffer[4096];
    // readlink does not end the text with a NUL, so the length it returns bounds the copy; a
    // failure gives an empty folder.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    std::string path(buffer, static_cast<std::size_t>(n));
    // Keeps the final slash: "/usr/bin/tool" gives "/usr/bin/".
    return path.substr(0, path.rfind('/') + 1);
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static PosixFileSystem file_system;
  return file_system;
}
