// What each opening of the dialog leaves behind: the dialog opened and closed OPENINGS
// times in one process, as the add-in opens it (LoadLibrary, ShowForm, FreeLibrary on
// each click), every page shown in each opening through the page list. Prints the
// working set and the private memory after the 20th opening and after the last, and the
// growth per opening between them; with "once", the library stays loaded throughout, for
// comparison. The goal: growth within 1 MiB from the 20th to the 200th. Not a test:
// nothing is asserted.
//
//   show_form_memory_bench.exe DIALOG_DLL FOLDER\ [OPENINGS] [once]

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/insert_request.h"
#include "common/ports/module_loader.h"
#include "dialog/win32/control_ids.h"
#include "wine/dialog_driving.h"

namespace {

constexpr int kPages = 8;
constexpr int kSettledOpening = 20;  // the caches of the system are warm by then

struct Memory {
  SIZE_T working_set = 0;
  SIZE_T private_bytes = 0;
};

Memory MemoryNow() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return {counters.WorkingSetSize, counters.PagefileUsage};
}

// The user's part, on a thread of its own since ShowForm runs the dialog on the caller's:
// each page chosen in the page list and painted, then Cancel.
DWORD WINAPI DriveOpenings(void* openings) {
  for (int opening = 0; opening < *static_cast<int*>(openings); ++opening) {
    HWND window = WaitForMainWindow();
    if (!window) return std::printf("FAILED: opening %d never appeared\n", opening + 1), 1;
    for (int page = 1; page < kPages; ++page) {
      ChoosePage(window, page);
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    Press(window, control_id::kCancel);
    while (IsWindow(window)) Sleep(5);
  }
  return 0;
}

class DialogLibrary {
 public:
  explicit DialogLibrary(const char* path) : module_(LoadLibraryA(path)) {}
  ~DialogLibrary() {
    if (module_) FreeLibrary(module_);
  }
  DialogLibrary(const DialogLibrary&) = delete;
  DialogLibrary& operator=(const DialogLibrary&) = delete;
  ShowFormFunction show_form() const {
    return module_ ? reinterpret_cast<ShowFormFunction>(reinterpret_cast<void*>(
                         GetProcAddress(module_, kShowFormExport)))
                   : nullptr;
  }

 private:
  HMODULE module_;
};

bool OpenOnce(const DialogLibrary& library, const std::string& folder) {
  const ShowFormFunction show_form = library.show_form();
  if (!show_form) return false;
  TInsertRequest request = ZeroedRequest();
  show_form(folder.c_str(), &request);
  return true;
}

void PrintGrowth(const char* what, SIZE_T settled, SIZE_T last, int openings) {
  const double grown = (static_cast<double>(last) - static_cast<double>(settled)) / 1024.0;
  std::printf("%-14s after opening %d: %8.0f KiB; after opening %d: %8.0f KiB; grown %7.0f KiB, "
              "%6.2f KiB per opening\n",
              what, kSettledOpening, settled / 1024.0, openings, last / 1024.0, grown,
              grown / (openings - kSettledOpening));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: show_form_memory_bench DIALOG_DLL FOLDER\\ [OPENINGS] [once]\n");
    return 2;
  }
  int openings = argc > 3 ? std::max(kSettledOpening + 1, std::atoi(argv[3])) : 200;
  const bool loaded_once = argc > 4 && std::strcmp(argv[4], "once") == 0;
  HANDLE driver = CreateThread(nullptr, 0, DriveOpenings, &openings, 0, nullptr);
  DialogLibrary kept(loaded_once ? argv[1] : "");
  Memory settled;
  for (int opening = 1; opening <= openings; ++opening) {
    const bool shown = loaded_once ? OpenOnce(kept, argv[2]) : OpenOnce(DialogLibrary(argv[1]), argv[2]);
    if (!shown) return std::printf("the dialog library or its ShowForm is missing\n"), 1;
    if (opening == kSettledOpening) settled = MemoryNow();
  }
  const Memory last = MemoryNow();
  WaitForSingleObject(driver, INFINITE);
  std::printf("%d openings, the library %s:\n", openings,
              loaded_once ? "loaded once" : "loaded and freed for each");
  PrintGrowth("working set", settled.working_set, last.working_set, openings);
  PrintGrowth("private bytes", settled.private_bytes, last.private_bytes, openings);
  return failures ? 1 : 0;
}
