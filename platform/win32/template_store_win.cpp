#include <windows.h>

#include "common/ports/template_store.h"

namespace {

// The module that holds this code: the dialog library when linked into it, else the
// program. Its resources are the templates of this build.
HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// Templates are the module's resources of type "FILE". Resource memory belongs to the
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
