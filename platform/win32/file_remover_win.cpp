/*
 * Deletes a file through its system path. On failure it returns false and, when asked, the
 * system's text for the error.
 */
#include <windows.h>

#include "common/ports/file_remover.h"
#include "platform/win32/system_path.h"
#include "platform/win32/win_error.h"

namespace {

class WinFileRemover : public FileRemover {
 public:
  bool RemoveFile(const std::string& path, std::string* error) override {
    if (DeleteFileW(SystemPath(path).c_str())) return true;
    // The code is read right after the failed call, before anything else can overwrite it.
    if (error) *error = LastErrorText(GetLastError());
    return false;
  }
};

}  // namespace

FileRemover& SystemFileRemover() {
  static WinFileRemover remover;
  return remover;
}
