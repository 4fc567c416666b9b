// ANSI (A) calls throughout: every path in the system is a byte string in the ANSI
// code page, as the insert request carries them.
#include <windows.h>

#include "common/ports/file_system.h"
#include "platform/win32/win_error.h"

namespace {

class WinInputFile : public InputFile {
 public:
  explicit WinInputFile(HANDLE handle) : handle_(handle) {}
  ~WinInputFile() override { CloseHandle(handle_); }
  WinInputFile(const WinInputFile&) = delete;
  WinInputFile& operator=(const WinInputFile&) = delete;

  std::size_t Read(void* buffer, std::size_t size) override {
    DWORD read = 0;
    DWORD want = size > 0x10000000u ? 0x10000000u : static_cast<DWORD>(size);
    if (!ReadFile(handle_, buffer, want, &read, nullptr)) {
      error_ = LastErrorText(GetLastError());
      return 0;
    }
    return read;
  }
  const std::string& error() const override { return error_; }

 private:
  HANDLE handle_;
  std::string error_;
};

class FindHandle {
 public:
  explicit FindHandle(HANDLE handle) : handle_(handle) {}
  ~FindHandle() {
    if (valid()) FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string InFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + '\\' + name;
}

class WinFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenRead(const std::string& path, std::string* error) override {
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      if (error) *error = LastErrorText(GetLastError());
      return nullptr;
    }
    return std::make_unique<WinInputFile>(handle);
  }

  bool DirectoryExists(const std::string& path) override {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }

  std::vector<DirectoryEntry> ListDirectory(const std::string& folder,
                                            const std::string& pattern) override {
    std::vector<DirectoryEntry> entries;
    WIN32_FIND_DATAA data;
    FindHandle find(FindFirstFileA(InFolder(folder, pattern).c_str(), &data));
    if (!find.valid()) return entries;
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(find.get(), &data));
    return entries;
  }

  std::string WindowsFolder() override {
    char buffer[MAX_PATH];
    UINT n = GetWindowsDirectoryA(buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::string();
    return std::string(buffer, n);
  }

  std::string ModuleFolder() override {
    char name[MAX_PATH];
    DWORD n = GetModuleFileNameA(ThisModule(), name, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::string();
    char long_name[MAX_PATH];
    DWORD m = GetLongPathNameA(name, long_name, MAX_PATH);
    std::string path = (m > 0 && m < MAX_PATH) ? std::string(long_name, m) : std::string(name, n);
    return path.substr(0, path.rfind('\\') + 1);
  }

 private:
  // The module that holds this code: the DLL when linked into one, else the program.
  static HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static WinFileSystem file_system;
  return file_system;
}
