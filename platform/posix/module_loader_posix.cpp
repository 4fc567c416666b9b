#include <dlfcn.h>

#include "common/ports/module_loader.h"

namespace {

// One shared object opened with dlopen, closed with the object.
class SharedObject {
 public:
  explicit SharedObject(void* handle) : handle_(handle) {}
  ~SharedObject() {
    if (handle_) dlclose(handle_);
  }
  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;
  void* get() const { return handle_; }

 private:
  void* handle_;
};

class PosixLoadedModule : public LoadedModule {
 public:
  explicit PosixLoadedModule(void* handle) : object_(handle) {}

  ShowFormEntry FindShowForm() override {
    void* address = dlsym(object_.get(), kShowFormExport);
    if (!address) return ShowFormEntry();
    return reinterpret_cast<ShowFormFunction>(address);
  }

 private:
  SharedObject object_;
};

class PosixModuleLoader : public ModuleLoader {
 public:
  std::unique_ptr<LoadedModule> Load(const std::string& path) override {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::make_unique<PosixLoadedModule>(handle);
  }
};

}  // namespace

ModuleLoader& SystemModuleLoader() {
  static PosixModuleLoader loader;
  return loader;
}
