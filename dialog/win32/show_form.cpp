#include <windows.h>

#include "common/ports/module_loader.h"
#include "dialog/win32/dialog_session.h"

// libstdc++'s own release of what it keeps for the process (the emergency buffer for
// exceptions thrown when memory runs out), meant for leak checkers and not declared in
// its headers.
namespace __gnu_cxx {
void __freeres() noexcept;
}

// The add-in loads this library for each opening of the dialog and frees it after: what
// the statically linked C++ runtime allocated for the process would otherwise stay
// behind each time.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  // Only on FreeLibrary: when the process ends, the memory goes with it anyway.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) __gnu_cxx::__freeres();
  return TRUE;
}

// The dialog library's one entry, exported undecorated (see vantorelle.def). It always
// returns 0: what the user chose is in the request.
extern "C" int __stdcall ShowForm(const char* folder, TInsertRequest* request) {
  if (!request) return 0;
  RunDialog(folder, *request);
  return 0;
}
