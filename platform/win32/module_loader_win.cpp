/*
 * Loads DLLs and finds their entry points. Loaded turns a null handle into nullptr and otherwise
 * hands the handle to a WinLoadedModule, which owns it.
 */
#include <windows.h>

#include <string>
#include <utility>

#include "common/ports/module_loader.h"
#include "platform/win32/system_path.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/unique_handle.h"

namespace {

class WinLoadedModule : public LoadedModule {
 public:
  explicit WinLoadedModule(unique_hmodule module) : module_(std::move(module)) {}

  ShowFormEntry FindShowForm() override {
    FARPROC address = GetProcAddress(module_.get(), kShowFormExport);
    // A missing export gives an empty ShowFormEntry.
    if (!address) return ShowFormEntry();
    return reinterpret_cast<ShowFormFunction>(reinterpret_cast<void*>(address));
  }

  ShowMediaCheckFunction FindShowMediaCheck() override {
    FARPROC address = GetProcAddress(module_.get(), kShowMediaCheckExport);
    // No check is made here, so a missing export comes back as a null function pointer.
    return reinterpret_cast<ShowMediaCheckFunction>(reinterpret_cast<void*>(address));
  }

 private:
  unique_hmodule module_;  // freed with the module
};

std::unique_ptr<LoadedModule> Loaded(HMODULE handle) {
  unique_hmodule module(handle);
  if (!module) return nullptr;
  return std::make_unique<WinLoadedModule>(std::move(module));
}

class WinModuleLoader : public ModuleLoader {
 public:
  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    return Loaded(LoadLibraryW(SystemPath(path).c_str()));
  }

  std::unique_ptr<LoadedModule> LoadBesideThisModule(const std::string& file_name) override {
    const std::wstring folder = ModuleFolderPath();
    // An empty folder means the library's own folder was not found; nothing is loaded rather than
    // letting the default search pick some other file.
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
