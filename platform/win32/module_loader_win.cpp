#include <windows.h>

#include "common/ports/module_loader.h"

namespace {

// One loaded library, freed with the object.
class ModuleHandle {
 public:
  explicit ModuleHandle(HMODULE handle) : handle_(handle) {}
  ~ModuleHandle() {
    if (handle_) FreeLibrary(handle_);
  }
  ModuleHandle(const ModuleHandle&) = delete;
  ModuleHandle& operator=(const ModuleHandle&) = delete;
  HMODULE get() const { return handle_; }

 private:
  HMODULE handle_;
};

class WinLoadedModule : public LoadedModule {
 public:
  explicit WinLoadedModule(HMODULE handle) : module_(handle) {}

  ShowFormEntry FindShowForm() override {
    FARPROC address = GetProcAddress(module_.get(), kShowFormExport);
    if (!address) return ShowFormEntry();
    return reinterpret_cast<ShowFormFunction>(reinterpret_cast<void*>(address));
  }

 private:
  ModuleHandle module_;
};

class WinModuleLoader : public ModuleLoader {
 public:
  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    HMODULE handle = LoadLibraryA(path.c_str());
    if (!handle) return nullptr;
    return std::make_unique<WinLoadedModule>(handle);
  }
};

}  // namespace

ModuleLoader& SystemModuleLoader() {
  static WinModuleLoader loader;
  return loader;
}
