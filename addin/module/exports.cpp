// The entry points of the add-in module, exported by plain name (addlet.def).
#include <windows.h>
#include <objbase.h>

#include "addin/module/class_factory.h"
#include "addin/module/module_lock.h"
#include "addin/module/registration_system_win.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(instance);
  } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    // Only on FreeLibrary: when the process ends, other modules may be gone already.
    ReleaseAddinClassObject();
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID class_id, REFIID riid, LPVOID* out) {
  return GetAddinClassObject(class_id, riid, out);
}

STDAPI DllCanUnloadNow() { return ModuleIsLocked() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() { return RegisterThisModule(RegistrationScope::kMachine); }

STDAPI DllUnregisterServer() { return UnregisterThisModule(RegistrationScope::kMachine); }

// "regsvr32 /n /i:user" installs for the current user alone, without administrator
// rights; "regsvr32 /u /n /i:user" removes that installation, its type library too.
STDAPI DllInstall(BOOL install, LPCWSTR command_line) {
  if (!command_line || lstrcmpiW(command_line, L"user") != 0) return E_INVALIDARG;
  return install ? RegisterThisModule(RegistrationScope::kUser)
                 : UnregisterThisModule(RegistrationScope::kUser);
}
