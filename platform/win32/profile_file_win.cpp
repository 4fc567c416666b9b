#include <windows.h>

#include "common/ini_text.h"
#include "common/profile_file.h"

std::string ProfileFile::ReadString(const std::string& section, const std::string& key) const {
  // Empty names would make the call enumerate or, in some versions, crash.
  if (IsBlankIniName(section) || IsBlankIniName(key)) return std::string();
  char buffer[kIniBufferSize];
  DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer,
                                          sizeof buffer, path_.c_str());
  return std::string(buffer, length < sizeof buffer ? length : 0);
}
