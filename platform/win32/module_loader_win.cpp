#include <windows.h>

#include <string>
#include <utility>

#include "common/ports/module_loader.h"
#include "platform/win32/this_module.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/unique_handle.h"

namespace {

class WinLoadedModule : public LoadedModule {
 public:
  explicit WinLoadedModule(unique_hmodule module) : module_(std::move(module)) {}

  ShowFormEntry FindShowForm() override {
    FARPROC address = GetProcAddress(module_.get(), kShowFormExport);
    if (!address) return ShowFormEntry();
    return reinterpret_cast<ShowFormFunction>(reinterpret_cast<void*>(address));
  }

 private:
  unique_hmodule module_;  // freed with the module
};

std::unique_ptr<LoadedModule> Loaded(HMODULE handle) {
  unique_hmodule module(handle);
  if (!module) return nullptr;
  return std::make_unique<WinLoadedModule>(std::move(module));
}

// The folder of this code's module with its trailing backslash; empty when unknown.
std::wstring ThisModuleFolder() {
  std::wstring name(32768, L'\0');  // the longest path the system knows
  DWORD n = GetModuleFileNameW(ThisModule(), name.data(), static_cast<DWORD>(name.size()));
  if (n == 0 || n >= name.size()) return std::wstring();
  name.resize(n);
  return name.substr(0, name.rfind(L'\\') + 1);
}

class WinModuleLoader : public ModuleLoader {
 public:
  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    return Loaded(LoadLibraryA(path.c_str()));
  }

  std::unique_ptr<LoadedModule> LoadBesideThisModule(const std::string& file_name) override {
    const std::wstring folder = ThisModuleFolder();
    if (folder.empty()) return nullptr;
    // The library's own dependencies are looked for beside it, not beside PowerPoint.
    return Loaded(LoadLibraryExW((folder + WideFromBytes(file_name, CP_ACP)).c_str(), nullptr,
                                 LOAD_WITH_ALTERED_SEARCH_PATH));
  }
};

}  // namespace

ModuleLoader& SystemModuleLoader() {
  static WinModuleLoader loader;
  return loader;
}
