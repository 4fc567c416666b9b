// ANSI (A) calls: key paths and values are byte strings in the ANSI code page, as the
// rest of the system keeps its text.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "common/ports/registry.h"
#include "platform/win32/unique_handle.h"

namespace {

HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
  }
  return HKEY_CURRENT_USER;
}

const char* ValueName(const std::string& name) { return name.empty() ? nullptr : name.c_str(); }

bool IsString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

class WinRegistryKey : public RegistryKey {
 public:
  explicit WinRegistryKey(unique_hkey key) : key_(std::move(key)) {}

  // REG_EXPAND_SZ comes back as stored, unexpanded. The text ends at its first NUL,
  // whether or not the writer stored a terminating one.
  std::optional<std::string> ReadString(const std::string& name) override {
    DWORD type = 0;
    DWORD size = 0;
    if (Query(name, &type, nullptr, &size) != ERROR_SUCCESS || !IsString(type)) return std::nullopt;
    std::string data(size, '\0');
    // Another process may change the value between the two calls; a few tries settle it.
    for (int attempt = 0; attempt < 4; ++attempt) {
      DWORD got = static_cast<DWORD>(data.size());
      LONG status = Query(name, &type, &data[0], &got);
      if (status == ERROR_MORE_DATA) {
        data.resize(std::max<std::size_t>(got, data.size() * 2 + 16));
        continue;
      }
      if (status != ERROR_SUCCESS || !IsString(type)) return std::nullopt;
      data.resize(std::min<std::size_t>(got, data.size()));
      return data.substr(0, data.find('\0'));
    }
    return std::nullopt;
  }

  std::optional<uint32_t> ReadDword(const std::string& name) override {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (Query(name, &type, reinterpret_cast<char*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
      return std::nullopt;
    return value;
  }

  bool WriteString(const std::string& name, const std::string& value) override {
    return RegSetValueExA(key_.get(), ValueName(name), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
  }

 private:
  LONG Query(const std::string& name, DWORD* type, char* data, DWORD* size) {
    return RegQueryValueExA(key_.get(), ValueName(name), nullptr, type,
                            reinterpret_cast<BYTE*>(data), size);
  }

  unique_hkey key_;
};

class WinRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const std::string& path,
                                       bool create) override {
    const REGSAM access = KEY_READ | KEY_WRITE;
    // The key is taken into ownership only on success: what a failed call leaves in
    // its out-parameter is not documented.
    HKEY key = nullptr;
    LONG status = create ? RegCreateKeyExA(RootKey(root), path.c_str(), 0, nullptr,
                                           REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr)
                         : RegOpenKeyExA(RootKey(root), path.c_str(), 0, access, &key);
    if (status != ERROR_SUCCESS) return nullptr;
    return std::make_unique<WinRegistryKey>(unique_hkey(key));
  }

  std::unique_ptr<RegistryKey> OpenKeyForReading(RegistryRoot root,
                                                 const std::string& path) override {
    HKEY key = nullptr;
    if (RegOpenKeyExA(RootKey(root), path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      return nullptr;
    return std::make_unique<WinRegistryKey>(unique_hkey(key));
  }

  bool KeyExists(RegistryRoot root, const std::string& path) override {
    HKEY key = nullptr;
    if (RegOpenKeyExA(RootKey(root), path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    unique_hkey close_on_return(key);
    return true;
  }
};

}  // namespace

Registry& SystemRegistry() {
  static WinRegistry registry;
  return registry;
}
