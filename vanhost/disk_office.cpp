/*
 * Keeps presentation copies as files. A copy is serialized by PresentationJson, with its text
 * converted from the ANSI code page to UTF-8, and read back by ReadPresentationJson with the
 * reverse conversion. Paths arrive as ANSI and are widened before the wide file functions open
 * them.
 */
#include "vanhost/disk_office.h"

#include <windows.h>

#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"
#include "vanhost/host_shapes.h"

namespace {

std::string Utf8FromAnsi(const std::string& ansi) {
  return BytesFromWide(WideFromBytes(ansi, CP_ACP), CP_UTF8);
}

std::string AnsiFromUtf8(const std::string& utf8) {
  return BytesFromWide(WideFromBytes(utf8, CP_UTF8), CP_ACP);
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  // CREATE_ALWAYS replaces any existing file, and a share mode of 0 keeps others out while it is
  // written.
  unique_handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!file) return false;
  DWORD written = 0;
  // A short write counts as failure, as does a failed WriteFile.
  return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

bool ReadWholeFileW(const std::wstring& path, std::string* bytes) {
  unique_handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
  if (!file) return false;
  bytes->clear();
  char chunk[4096];
  DWORD read = 0;
  // Reads in 4096-byte chunks until ReadFile reports zero bytes or fails; an empty file gives an
  // empty string and true.
  while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
    bytes->append(chunk, read);
  return true;
}

bool DiskOffice::WriteCopy(const std::string& path, const PresentationState& copy) {
  return WriteWholeFile(WideFromBytes(path, CP_ACP), PresentationJson(copy, Utf8FromAnsi));
}

bool DiskOffice::ReadCopy(const std::string& path, PresentationState* copy) {
  std::string text, error;
  if (!ReadWholeFileW(WideFromBytes(path, CP_ACP), &text)) return false;
  const std::size_t separator = path.find_last_of("\\/");
  // The folder is everything before the last slash or backslash: slides\copy.ppt gives slides, and
  // copy.ppt gives an empty folder.
  copy->folder = separator == std::string::npos ? "" : path.substr(0, separator);
  return ReadPresentationJson(text, AnsiFromUtf8, copy, &error);
}
