// How long the dialog takes to appear: from the call of ShowForm to the end of its
// controls' first paint, beside a reference window that makes only what that paint shows
// (bench/reference_window.h) and a minimal window of the same size and styles, taken in
// turn in the same Wine session. Prints the medians with their spread, the ratios and
// how many child windows exist at the first paint. The goal: within 1.5 times the
// reference. Not a test: nothing is asserted.
//
//   show_form_paint_bench.exe DIALOG_DLL FOLDER\ [ROUNDS]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/reference_window.h"
#include "common/insert_request.h"
#include "common/ports/module_loader.h"
#include "dialog/win32/control_ids.h"

namespace {

LARGE_INTEGER g_frequency;
LARGE_INTEGER g_start;

// The first paint of the window being timed, in milliseconds from g_start.
struct FirstPaint {
  double frame = -1;     // the end of the frame's own paint
  double controls = -1;  // ... and of its controls' paints that follow it
  int child_windows = 0;
};
FirstPaint g_paint;
WNDPROC g_dialog_procedure = nullptr;
HHOOK g_hook = nullptr;

double MillisecondsSinceStart() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart - g_start.QuadPart) /
         static_cast<double>(g_frequency.QuadPart);
}

void StartClock() {
  g_paint = FirstPaint{};
  QueryPerformanceCounter(&g_start);
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The frame clips its children, which paint after it: their pending paints are done and
// timed at once. Then the children are counted, whatever their nesting.
void RecordFirstPaint(HWND frame) {
  g_paint.frame = MillisecondsSinceStart();
  RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  g_paint.controls = MillisecondsSinceStart();
  EnumChildWindows(frame, CountChild, reinterpret_cast<LPARAM>(&g_paint.child_windows));
}

// The dialog's main window, watched from its creation, closed with its close box once
// its first paint is timed.
LRESULT CALLBACK WatchedDialog(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = CallWindowProcW(g_dialog_procedure, window, message, wparam, lparam);
  if (message == WM_PAINT && g_paint.frame < 0) {
    RecordFirstPaint(window);
    SendMessageW(window, WM_CLOSE, 0, 0);
  }
  return result;
}

LRESULT CALLBACK OnWindowCreated(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    HWND window = reinterpret_cast<HWND>(wparam);
    wchar_t class_name[64] = L"";
    GetClassNameW(window, class_name, 64);
    if (std::wstring(class_name) == kMainWindowClass)
      g_dialog_procedure = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchedDialog)));
  }
  return CallNextHookEx(g_hook, code, wparam, lparam);
}

FirstPaint TimeShowForm(ShowFormFunction show_form, const std::string& folder) {
  TInsertRequest request = ZeroedRequest();
  g_hook = SetWindowsHookExW(WH_CBT, OnWindowCreated, nullptr, GetCurrentThreadId());
  StartClock();
  show_form(folder.c_str(), &request);
  UnhookWindowsHookEx(g_hook);
  return g_paint;
}

FirstPaint TimeReferenceWindow(HMODULE library) {
  StartClock();
  ReferenceWindow reference(library);
  reference.Open(RecordFirstPaint);
  return g_paint;  // taken before the window goes
}

LRESULT CALLBACK MinimalProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    if (g_paint.frame < 0) g_paint.frame = g_paint.controls = MillisecondsSinceStart();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

FirstPaint TimeMinimalWindow() {
  StartClock();
  // A window of the dialog's kind, made, shown and painted as plainly as can be.
  RegisterFrameClass(L"MinimalBenchWindow", MinimalProcedure);
  HWND window = CreateFrameLikeTheDialogs(L"MinimalBenchWindow", L"Minimal", nullptr);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  UpdateWindow(window);
  MSG message;
  while (g_paint.frame < 0 && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  const FirstPaint painted = g_paint;
  DestroyWindow(window);
  UnregisterClassW(L"MinimalBenchWindow", GetModuleHandleW(nullptr));
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  return painted;
}

struct Series {
  std::vector<double> controls_painted;
  int child_windows = 0;
  void Add(const FirstPaint& paint) {
    controls_painted.push_back(paint.controls);
    child_windows = paint.child_windows;
  }
  double Median() const {
    std::vector<double> sorted = controls_painted;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
  }
  double Min() const { return *std::min_element(controls_painted.begin(), controls_painted.end()); }
  double Max() const { return *std::max_element(controls_painted.begin(), controls_painted.end()); }
};

void PrintSeries(const char* what, const Series& series) {
  std::printf("%-44s median %7.2f ms, min %7.2f, max %7.2f; %d child windows\n", what,
              series.Median(), series.Min(), series.Max(), series.child_windows);
}

void PrintFigures(const Series& dialog, const Series& reference, const Series& minimal,
                  int rounds) {
  std::printf("%d rounds, each the end of the controls' first paint:\n", rounds);
  PrintSeries("ShowForm:", dialog);
  PrintSeries("reference window (what the paint shows):", reference);
  PrintSeries("minimal window (no controls):", minimal);
  std::printf("ratio to the reference: %.2f (goal: at most 1.5); to the minimal window: %.2f\n",
              dialog.Median() / reference.Median(), dialog.Median() / minimal.Median());
  // One line for scripts/bench-dialog.sh to gather the runs' spread from.
  std::printf("medians: %.2f %.2f %.2f %d %d\n", dialog.Median(), reference.Median(),
              minimal.Median(), dialog.child_windows, reference.child_windows);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: show_form_paint_bench DIALOG_DLL FOLDER\\ [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
  QueryPerformanceFrequency(&g_frequency);
  HMODULE library = LoadLibraryA(argv[1]);
  auto show_form = library ? reinterpret_cast<ShowFormFunction>(
                                 reinterpret_cast<void*>(GetProcAddress(library, kShowFormExport)))
                           : nullptr;
  if (!show_form) return std::printf("the dialog library or its ShowForm is missing\n"), 1;

  // A first round of each warms the caches (fonts, classes, pages of code) and is not
  // counted, as the user's first opening of a session would be.
  TimeShowForm(show_form, argv[2]);
  TimeReferenceWindow(library);
  TimeMinimalWindow();
  Series dialog, reference, minimal;
  for (int round = 0; round < rounds; ++round) {
    dialog.Add(TimeShowForm(show_form, argv[2]));
    reference.Add(TimeReferenceWindow(library));
    minimal.Add(TimeMinimalWindow());
  }
  if (dialog.Min() < 0) return std::printf("the dialog's main window was never painted\n"), 1;
  PrintFigures(dialog, reference, minimal, rounds);
  FreeLibrary(library);
  return 0;
}
