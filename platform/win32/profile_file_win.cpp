#include <windows.h>

#include "common/ini_text.h"
#include "common/profile_file.h"
#include "platform/win32/open_regular_file.h"

namespace {

// A pipe or a device would hold the profile call in its read. A missing file is left
// to the call, which looks for a bare file name in the Windows folder.
bool IsNoRegularFile(const std::string& path) {
  DWORD error = ERROR_SUCCESS;
  return !OpenRegularFile(path, &error) && error == kNotRegularFileError;
}

}  // namespace

std::string ProfileFile::ReadString(const std::string& section, const std::string& key) const {
  // Empty names would make the call enumerate or, in some versions, crash.
  if (IsBlankIniName(section) || IsBlankIniName(key) || IsNoRegularFile(path_))
    return std::string();
  char buffer[kIniBufferSize];
  DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer,
                                          sizeof buffer, path_.c_str());
  return std::string(buffer, length < sizeof buffer ? length : 0);
}
