#include <windows.h>

#include "common/ports/template_store.h"
#include "platform/win32/this_module.h"

namespace {

// Templates are the resources of type "FILE" of the module that holds this code: the
// dialog library, or the program that carries them as it does. Resource memory belongs to the
// loaded module and needs no freeing.
class ResourceTemplateStore : public TemplateStore {
 public:
  std::optional<std::string> Read(const std::string& name) override {
    HMODULE module = ThisModule();
    // FindResource compares names without regard to case.
    HRSRC info = FindResourceA(module, name.c_str(), "FILE");
    if (!info) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, info);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, info));
  }
};

}  // namespace

TemplateStore& SystemTemplateStore() {
  static ResourceTemplateStore store;
  return store;
}
