/*
 * Writes a file so that the target changes all at once. The data goes either to the target itself,
 * when a user file does not exist yet, or to a temporary file in the target's folder that Commit
 * renames over the target. Callers go through construct, valid(), Write, Finish, Commit in that
 * order. The destructor closes and deletes whatever path_ still names, so a failed step leaves the
 * old target as it was. WriteWholeFile runs the whole sequence.
 */
#include "platform/posix/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/posix/errno_text.h"

namespace {

std::string ResolvedLink(const std::string& path) {
  char resolved[PATH_MAX];
  // A path that realpath cannot resolve, such as a store not yet created, is used as given.
  if (::realpath(path.c_str(), resolved)) return resolved;
  return path;
}

mode_t NewFileMode(Replacement kind) { return kind == Replacement::kSettingsStore ? 0600 : 0666; }

}  // namespace

PendingFile::PendingFile(const std::string& target, Replacement kind)
    : kind_(kind),
      target_(kind == Replacement::kSettingsStore ? ResolvedLink(target) : target) {
  if (kind_ == Replacement::kUserFile) {
    // O_EXCL succeeds only when nothing has the name yet, so an existing file is never written in
    // place.
    fd_.reset(::open(target_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd_) {
      path_ = target_;
      in_place_ = true;
      return;
    }
  }
  // The folder keeps its slash: "/home/u/a.txt" gives "/home/u/" and a name like
  // "/home/u/.~vt4711-1.tmp". A target without a slash gives an empty folder, which is the current
  // one.
  if (!OpenBeside(target_.substr(0, target_.rfind('/') + 1))) return;
  struct stat existing;
  if (kind_ == Replacement::kSettingsStore && ::stat(target_.c_str(), &existing) == 0)
    ::fchmod(fd_.get(), existing.st_mode & 07777);
}

bool PendingFile::OpenBeside(const std::string& folder) {
  static std::atomic<unsigned> counter{0};
  // Only a taken name is retried, with the next counter value; any other error ends the search.
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = folder + ".~vt" + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
            ".tmp";
    fd_.reset(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode(kind_)));
    if (fd_) return true;
    const int code = errno;
    set_error(code);
    if (code != EEXIST) break;
  }
  path_.clear();
  return false;
}

PendingFile::~PendingFile() {
  fd_.close();
  if (!path_.empty()) ::unlink(path_.c_str());
}

void PendingFile::set_error(int code) { error_ = ErrnoText(code); }

bool PendingFile::Write(const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd_.get(), data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that reports zero bytes is counted as a full disk.
      set_error(n < 0 ? errno : ENOSPC);
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PendingFile::Finish() {
  if (kind_ == Replacement::kSettingsStore && ::fsync(fd_.get()) != 0) {
    set_error(errno);
    return false;
  }
  // A write error can show up only at close, so its result is reported.
  if (fd_.close()) return true;
  set_error(errno);
  return false;
}

bool PendingFile::Commit() {
  if (in_place_) {
    path_.clear();
    return true;
  }
  if (kind_ == Replacement::kUserFile && IsReadOnlyFile(target_)) {
    set_error(EACCES);
    return false;
  }
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    set_error(errno);
    return false;
  }
  path_.clear();
  return true;
}

bool IsReadOnlyFile(const std::string& path) {
  constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && (st.st_mode & kAnyWrite) == 0;
}

bool WriteWholeFile(const std::string& path, const std::string& contents, Replacement kind,
                    std::string* error) {
  PendingFile out(path, kind);
  const bool written =
      out.valid() && out.Write(contents.data(), contents.size()) && out.Finish() && out.Commit();
  if (!written && error) *error = out.error();
  return written;
}
