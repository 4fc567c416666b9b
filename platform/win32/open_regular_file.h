#pragma once

#include <windows.h>

#include <string>

#include "platform/regular_file.h"
#include "platform/win32/system_path.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/win_error.h"

// What OpenRegularFile sets `error` to when the path names something other than a file
// on a disk. Bit 29 marks a code as the application's own: no system code has it.
constexpr DWORD kNotRegularFileError = DWORD{1} << 29;

inline std::string OpenErrorText(DWORD error) {
  return error == kNotRegularFileError ? kNotRegularFile : LastErrorText(error);
}

// Opens `path` for sequential reading when it is a file on a disk. A pipe or a device
// (NUL, CON, COM1) opens without waiting, and is refused by the type of what was
// opened, so nothing can be swapped in between. A folder cannot be opened as a file
// at all; it is told apart from the other failures by its attributes.
inline unique_handle OpenRegularFile(const std::string& path, DWORD* error) {
  const std::wstring system_path = SystemPath(path);
  unique_handle file(CreateFileW(system_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    *error = GetLastError();
    const DWORD attributes = GetFileAttributesW(system_path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      *error = kNotRegularFileError;
    return file;
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    *error = kNotRegularFileError;
    return unique_handle();
  }
  *error = ERROR_SUCCESS;
  return file;
}
