#include <unistd.h>

#include <cerrno>

#include "common/ini_text.h"
#include "common/profile_file.h"
#include "platform/posix/open_regular_file.h"
#include "platform/posix/unique_fd.h"

namespace {

// The whole file, or empty when it cannot be read or is no regular file (a folder, a
// pipe, a device), as the profile functions read an unreadable file.
std::string ReadWholeFile(const std::string& path) {
  int error = 0;
  unique_fd file = OpenRegularFile(path, &error);
  if (!file) return std::string();
  std::string contents;
  char chunk[8192];
  for (;;) {
    ssize_t n = ::read(file.get(), chunk, sizeof chunk);
    if (n == 0) return contents;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::string();
    contents.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string ProfileFile::ReadString(const std::string& section, const std::string& key) const {
  return ReadIniValue(ReadWholeFile(path_), section, key);
}
