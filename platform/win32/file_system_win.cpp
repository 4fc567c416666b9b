// Every path in the system is a byte string in the ANSI code page, as the insert request
// carries them; each reaches the system through SystemPath, which knows the one folder
// that code page may not spell.
#include <windows.h>

#include <utility>
#include <vector>

#include "common/path.h"
#include "common/ports/file_system.h"
#include "platform/win32/open_regular_file.h"
#include "platform/win32/system_path.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win_error.h"

namespace {

class WinInputFile : public InputFile {
 public:
  explicit WinInputFile(unique_handle file) : file_(std::move(file)) {}

  std::size_t Read(void* buffer, std::size_t size) override {
    DWORD read = 0;
    DWORD want = size > 0x10000000u ? 0x10000000u : static_cast<DWORD>(size);
    if (!ReadFile(file_.get(), buffer, want, &read, nullptr)) {
      error_ = LastErrorText(GetLastError());
      return 0;
    }
    return read;
  }
  const std::string& error() const override { return error_; }

 private:
  unique_handle file_;
  std::string error_;
};

DWORD Attributes(const std::string& path) { return GetFileAttributesW(SystemPath(path).c_str()); }

bool IsFileAttributes(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// Offsets of the separators in `path`, skipping the trail bytes of double-byte
// characters: in the Chinese code pages a trail byte can be a backslash.
std::vector<std::size_t> SeparatorOffsets(const std::string& path) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (IsSeparator(path[i])) offsets.push_back(i);
  }
  return offsets;
}

std::string FolderOf(const std::string& path) {
  std::vector<std::size_t> offsets = SeparatorOffsets(path);
  return offsets.empty() ? std::string() : path.substr(0, offsets.back() + 1);
}

// Big enough to keep the disk busy, small enough that a copy's memory does not depend
// on the file's size.
constexpr DWORD kCopyBufferSize = 1u << 20;

// A new file beside the target that takes the target's name only when Commit() is
// called; deleted otherwise. Its name is short so that it fits wherever the target's
// folder leaves room for a name.
class PendingFile {
 public:
  explicit PendingFile(const std::string& target) : target_(target) {
    const std::string folder = FolderOf(target);
    static LONG counter = 0;
    DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (int attempt = 0; attempt < 100; ++attempt) {
      char name[16];
      wsprintfA(name, "~vt%04X.tmp",
                static_cast<unsigned>((seed + InterlockedIncrement(&counter)) & 0xFFFF));
      path_ = folder + name;
      file_.reset(CreateFileW(SystemPath(path_).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
      if (file_) return;
      DWORD code = GetLastError();
      error_ = LastErrorText(code);
      if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
    }
    path_.clear();
  }
  ~PendingFile() {
    file_.close();
    if (!path_.empty()) DeleteFileW(SystemPath(path_).c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool valid() const { return file_.valid(); }
  const std::string& error() const { return error_; }

  bool Write(const char* data, std::size_t size) {
    while (size > 0) {
      DWORD chunk = size > kCopyBufferSize ? kCopyBufferSize : static_cast<DWORD>(size);
      DWORD written = 0;
      if (!WriteFile(file_.get(), data, chunk, &written, nullptr) || written == 0) {
        error_ = LastErrorText(GetLastError());
        return false;
      }
      data += written;
      size -= written;
    }
    return true;
  }

  bool Finish() {
    if (file_.close()) return true;
    error_ = LastErrorText(GetLastError());
    return false;
  }

  // Windows refuses to move over a read-only file, but Wine does not: asking first
  // keeps the contract the same everywhere.
  bool Commit() {
    const DWORD attributes = Attributes(target_);
    if (IsFileAttributes(attributes) && (attributes & FILE_ATTRIBUTE_READONLY)) {
      error_ = LastErrorText(ERROR_ACCESS_DENIED);
      return false;
    }
    if (!MoveFileExW(SystemPath(path_).c_str(), SystemPath(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING)) {
      error_ = LastErrorText(GetLastError());
      return false;
    }
    path_.clear();
    return true;
  }

 private:
  const std::string target_;
  std::string path_;  // the new file's; empty once it is the target or is gone
  unique_handle file_;
  std::string error_;
};

// Writes `contents` as the whole file at `path` through a PendingFile. On failure the
// old file is still there, whole, and `error` (when given) holds the system's reason.
bool WriteWholeFile(const std::string& path, const std::string& contents, std::string* error) {
  PendingFile out(path);
  const bool written =
      out.valid() && out.Write(contents.data(), contents.size()) && out.Finish() && out.Commit();
  if (!written && error) *error = out.error();
  return written;
}

CopyError Fail(const std::string& reason, CopyError where, std::string* error) {
  if (error) *error = reason;
  return where;
}

class NoProgress : public CopyProgress {
 public:
  bool Continue(std::uint64_t) override { return true; }
};

std::string InFolder(const std::string& folder, const std::string& name) {
  return JoinPath(folder, name, GetACP());
}

class WinFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) override {
    DWORD code = ERROR_SUCCESS;
    unique_handle file = OpenRegularFile(path, &code);
    if (!file) {
      if (error) *error = OpenErrorText(code);
      return nullptr;
    }
    return std::make_unique<WinInputFile>(std::move(file));
  }

  bool DirectoryExists(const std::string& path) override {
    DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }

  bool FileExists(const std::string& path) override { return IsFileAttributes(Attributes(path)); }

  bool IsReadOnly(const std::string& path) override {
    DWORD attributes = Attributes(path);
    return IsFileAttributes(attributes) && (attributes & FILE_ATTRIBUTE_READONLY);
  }

  bool ClearReadOnly(const std::string& path, std::string* error) override {
    if (SetFileAttributesW(SystemPath(path).c_str(), FILE_ATTRIBUTE_ARCHIVE)) return true;
    if (error) *error = LastErrorText(GetLastError());
    return false;
  }

  CopyError CopyReplacing(const std::string& source, const std::string& target,
                          std::string* error) override {
    NoProgress progress;
    return CopyInChunks(source, target, progress, error);
  }

  CopyError CopyInChunks(const std::string& source, const std::string& target,
                         CopyProgress& progress, std::string* error) override {
    DWORD code = ERROR_SUCCESS;
    unique_handle in = OpenRegularFile(source, &code);
    if (!in) return Fail(OpenErrorText(code), CopyError::kReading, error);
    PendingFile out(target);
    if (!out.valid()) return Fail(out.error(), CopyError::kWriting, error);
    std::vector<char> buffer(kCopyBufferSize);
    std::uint64_t written = 0;
    for (;;) {
      DWORD read = 0;
      if (!ReadFile(in.get(), buffer.data(), kCopyBufferSize, &read, nullptr))
        return Fail(LastErrorText(GetLastError()), CopyError::kReading, error);
      if (read == 0) break;
      if (!out.Write(buffer.data(), read)) return Fail(out.error(), CopyError::kWriting, error);
      written += read;
      if (!progress.Continue(written)) return CopyError::kCancelled;
    }
    if (!out.Finish()) return Fail(out.error(), CopyError::kWriting, error);
    // An open source cannot be replaced, and the source may be the target itself.
    in.close();
    if (!out.Commit()) return Fail(out.error(), CopyError::kReplacing, error);
    return CopyError::kNone;
  }

  std::optional<std::uint64_t> FileSize(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      return std::nullopt;
    return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
  }

  // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
  bool RenameFolder(const std::string& from, const std::string& to, std::string* error) override {
    if (MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(), 0)) return true;
    if (error) *error = LastErrorText(GetLastError());
    return false;
  }

  bool WriteWholeFile(const std::string& path, const std::string& contents,
                      std::string* error) override {
    return ::WriteWholeFile(path, contents, error);
  }

  bool CreateFolder(const std::string& path, std::string* error) override {
    // Each parent in turn; those that exist (or are roots) simply fail to be created. The
    // drive's colon ends no parent: "C" alone would be made in the current folder.
    for (std::size_t offset : SeparatorOffsets(path))
      if (offset > 0 && path[offset] != ':')
        CreateDirectoryW(SystemPath(path.substr(0, offset)).c_str(), nullptr);
    const DWORD code =
        CreateDirectoryW(SystemPath(path).c_str(), nullptr) ? ERROR_SUCCESS : GetLastError();
    if (DirectoryExists(path)) return true;
    if (error) *error = LastErrorText(code);
    return false;
  }

  bool IsSameFile(const std::string& a, const std::string& b) override {
    BY_HANDLE_FILE_INFORMATION first, second;
    return Identify(a, &first) && Identify(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
  }

  std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                            const std::string& pattern) override {
    std::vector<DirectoryEntry> entries;
    WIN32_FIND_DATAW data;
    unique_find_handle find(FindFirstFileW(SystemPath(InFolder(folder, pattern)).c_str(), &data));
    if (!find) return entries;
    do {
      const std::string name = BytesFromWide(data.cFileName, CP_ACP);
      if (name == "." || name == "..") continue;
      entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find.get(), &data));
    return entries;
  }

  std::string WindowsFolder() override {
    char buffer[MAX_PATH];
    UINT n = GetWindowsDirectoryA(buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::string();
    return std::string(buffer, n);
  }

  std::optional<FileVersionNumber> FileVersion(const std::string& path) override {
    const std::wstring wide = WideFromBytes(path, CP_ACP);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(wide.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(wide.c_str(), 0, size, block.data())) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        !fixed || length < sizeof(VS_FIXEDFILEINFO))
      return std::nullopt;
    return FileVersionNumber{static_cast<int>(HIWORD(fixed->dwFileVersionMS)),
                             static_cast<int>(LOWORD(fixed->dwFileVersionMS))};
  }

  std::string ModuleFolder() override { return ModuleFolderSpelling(); }

  std::string CurrentFolder() override {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return std::string();
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    if (length == 0 || length >= size) return std::string();
    folder.resize(length);
    bool unspellable = false;
    const std::string bytes = BytesFromWide(folder, CP_ACP, &unspellable);
    return unspellable ? std::string() : WithTrailingSeparator(bytes, CP_ACP);
  }

 private:
  // Opens without asking for read or write access, so that files open elsewhere and
  // folders (backup semantics) can be identified too.
  static bool Identify(const std::string& path, BY_HANDLE_FILE_INFORMATION* info) {
    unique_handle file(CreateFileW(SystemPath(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file && GetFileInformationByHandle(file.get(), info);
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static WinFileSystem file_system;
  return file_system;
}
