#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/posix/errno_text.h"
#include "platform/posix/unique_fd.h"
#include "platform/regular_file.h"

// What OpenRegularFile sets `error` to when the path names something other than a
// regular file; no errno value is negative.
constexpr int kNotRegularFileError = -1;

inline std::string OpenErrorText(int error) {
  return error == kNotRegularFileError ? kNotRegularFile : ErrnoText(error);
}

// Opens `path` for reading when it is a regular file. The open itself must not wait:
// without O_NONBLOCK, opening a named pipe blocks until a writer comes. What was opened
// is then checked through its own descriptor, so nothing can be swapped in between,
// and only a regular file gets blocking reads back. On failure `error` holds the errno
// value or kNotRegularFileError.
inline unique_fd OpenRegularFile(const std::string& path, int* error) {
  unique_fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd) {
    *error = errno;
    return fd;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) {
    *error = errno;
    return unique_fd();
  }
  if (!S_ISREG(st.st_mode)) {
    *error = kNotRegularFileError;
    return unique_fd();
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    *error = errno;
    return unique_fd();
  }
  *error = 0;
  return fd;
}
