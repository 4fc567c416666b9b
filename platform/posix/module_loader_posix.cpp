/*
 * Opens shared libraries with dlopen and returns them as LoadedModule objects that look up their
 * entry points by name. Each module owns its handle, so the library stays loaded until that module
 * object is destroyed. SystemModuleLoader returns the one loader for the whole process.
 */
#include <dlfcn.h>

#include <utility>

#include "common/ports/file_system.h"
#include "common/ports/module_loader.h"
#include "platform/posix/unique_fd.h"

namespace {

class PosixLoadedModule : public LoadedModule {
 public:
  explicit PosixLoadedModule(unique_dl object) : object_(std::move(object)) {}

  ShowFormEntry FindShowForm() override {
    void* address = dlsym(object_.get(), kShowFormExport);
    if (!address) return ShowFormEntry();
    // A missing export gives an empty ShowFormEntry rather than a cast null pointer.
    return reinterpret_cast<ShowFormFunction>(address);
  }

  ShowMediaCheckFunction FindShowMediaCheck() override {
    return reinterpret_cast<ShowMediaCheckFunction>(dlsym(object_.get(), kShowMediaCheckExport));
  }

 private:
  unique_dl object_;  // closed with the module
};

class PosixModuleLoader : public ModuleLoader {
 public:
  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    // RTLD_NOW makes a library with unresolved symbols fail here rather than at a later call, and
    // RTLD_LOCAL keeps its symbols out of later lookups.
    unique_dl object(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!object) return nullptr;
    return std::make_unique<PosixLoadedModule>(std::move(object));
  }

  std::unique_ptr<LoadedModule> LoadBesideThisModule(const std::string& file_name) override {
    const std::string folder = SystemFileSystem().ModuleFolder();
    // Without a folder the bare name would go to dlopen, which would then search the library path.
    if (folder.empty()) return nullptr;
    return Load(folder + file_name);
  }
};

}  // namespace

ModuleLoader& SystemModuleLoader() {
  static PosixModuleLoader loader;
  return loader;
}
