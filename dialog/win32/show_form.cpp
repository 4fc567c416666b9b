#include "common/ports/module_loader.h"
#include "dialog/win32/dialog_session.h"

// The dialog library's one entry, exported undecorated (see vantorelle.def). It always
// returns 0: what the user chose is in the request.
extern "C" int __stdcall ShowForm(const char* folder, TInsertRequest* request) {
  if (!request) return 0;
  RunDialog(folder, *request);
  return 0;
}
