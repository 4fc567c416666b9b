/*
 * Deletes a file with unlink and hands back the system's errno text when that fails; each call
 * returns one static instance.
 */
#include <unistd.h>

#include <cerrno>

#include "common/ports/file_remover.h"
#include "platform/posix/errno_text.h"

namespace {

class PosixFileRemover : public FileRemover {
 public:
  bool RemoveFile(const std::string& path, std::string* error) override {
    if (unlink(path.c_str()) == 0) return true;
    if (error) *error = ErrnoText(errno);
    return false;
  }
};

}  // namespace

FileRemover& SystemFileRemover() {
  static PosixFileRemover remover;
  return remover;
}
