// A stand-in for the dialog library, exporting ShowForm as the real one does: it
// confirms an FLV player whose files the tests have put in the folder it was given, the
// way the real dialog leaves them, and returns 0.

#include <cstdio>
#include <type_traits>

#include "common/insert_request.h"
#include "common/ports/module_loader.h"

#ifdef _WIN32
#define VANTORELLE_EXPORT extern "C" __declspec(dllexport)
#else
#define VANTORELLE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

VANTORELLE_EXPORT int VANTORELLE_STDCALL ShowForm(const char* folder, TInsertRequest* request) {
  request->Kind = FlvPlayer;
  std::snprintf(request->MediaPath, sizeof request->MediaPath, "%sTom & Jerry.flv", folder);
  std::snprintf(request->PlayerPath, sizeof request->PlayerPath, "%sFLVPlayer.swf", folder);
  request->Confirmed = 1;
  return 0;
}

static_assert(std::is_same_v<decltype(&ShowForm), ShowFormFunction>);
