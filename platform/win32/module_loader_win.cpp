#include <windows.h>

#include <utility>

#include "common/ports/module_loader.h"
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

class WinModuleLoader : public ModuleLoader {
 public:
  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    unique_hmodule module(LoadLibraryA(path.c_str()));
    if (!module) return nullptr;
    return std::make_unique<WinLoadedModule>(std::move(module));
  }
};

}  // namespace

ModuleLoader& SystemModuleLoader() {
  static WinModuleLoader loader;
  return loader;
}
