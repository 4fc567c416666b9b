// How long the dialog takes to appear: from the call of ShowForm to the end of the main
// window's first paint, and to the end of its controls' first paint that follows, beside a minimal window of this program from its creation to
// the end of its first paint, alternately in the same Wine session. Prints the figures;
// the goal is within twice the minimal window's time. Not a test: nothing is asserted.
//
//   show_form_paint_bench.exe DIALOG_DLL FOLDER\ [ROUNDS]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/insert_request.h"
#include "common/ports/module_loader.h"
#include "dialog/win32/control_ids.h"

namespace {

LARGE_INTEGER g_frequency;
LARGE_INTEGER g_start;
double g_painted_after = -1;  // milliseconds from g_start to the first finished paint
double g_controls_painted_after = -1;  // ... and to the end of the controls' paint after it
WNDPROC g_dialog_procedure = nullptr;
HHOOK g_hook = nullptr;

double MillisecondsSinceStart() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart - g_start.QuadPart) /
         static_cast<double>(g_frequency.QuadPart);
}

// The dialog's main window, watched from its creation: once its first paint has been
// handled, the time is taken; then the controls' pending paints (the window clips its
// children, which paint after it) are done and timed, and the window closed with its
// close box.
LRESULT CALLBACK WatchedDialog(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = CallWindowProcW(g_dialog_procedure, window, message, wparam, lparam);
  if (message == WM_PAINT && g_painted_after < 0) {
    g_painted_after = MillisecondsSinceStart();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    g_controls_painted_after = MillisecondsSinceStart();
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

// The times to the main window's paint and to its controls' paint.
std::pair<double, double> TimeShowForm(ShowFormFunction show_form, const std::string& folder) {
  TInsertRequest request = ZeroedRequest();
  g_painted_after = -1;
  g_controls_painted_after = -1;
  g_hook = SetWindowsHookExW(WH_CBT, OnWindowCreated, nullptr, GetCurrentThreadId());
  QueryPerformanceCounter(&g_start);
  show_form(folder.c_str(), &request);
  UnhookWindowsHookEx(g_hook);
  return {g_painted_after, g_controls_painted_after};
}

LRESULT CALLBACK MinimalProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    if (g_painted_after < 0) g_painted_after = MillisecondsSinceStart();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A window of the dialog's kind, made, shown and painted as plainly as can be: a
// top-level window of the same styles, client size and place, shown as the dialog
// shows its main window (dialog/win32/main_window_layout.cpp, MainWindow::Open).
double TimeMinimalWindow() {
  g_painted_after = -1;
  QueryPerformanceCounter(&g_start);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = MinimalProcedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"MinimalBenchWindow";
  const ATOM atom = RegisterClassExW(&window_class);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, 561, 468};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  HWND window = CreateWindowExW(ex_style, L"MinimalBenchWindow", L"Minimal", style,
                                (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  UpdateWindow(window);
  MSG message;
  while (g_painted_after < 0 && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  const double painted = g_painted_after;
  DestroyWindow(window);
  UnregisterClassW(reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(atom)), GetModuleHandleW(nullptr));
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  return painted;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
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
  TimeMinimalWindow();
  std::vector<double> dialog, dialog_controls, minimal;
  for (int round = 0; round < rounds; ++round) {
    const auto [painted, controls_painted] = TimeShowForm(show_form, argv[2]);
    dialog.push_back(painted);
    dialog_controls.push_back(controls_painted);
    minimal.push_back(TimeMinimalWindow());
  }
  if (*std::min_element(dialog.begin(), dialog.end()) < 0)
    return std::printf("the dialog's main window was never painted\n"), 1;
  const double dialog_median = Median(dialog);
  const double minimal_median = Median(minimal);
  std::printf("ShowForm to the main window's first paint: median %.2f ms, min %.2f ms, max %.2f ms (%d rounds)\n",
              dialog_median, *std::min_element(dialog.begin(), dialog.end()),
              *std::max_element(dialog.begin(), dialog.end()), rounds);
  std::printf("... and to its controls' first paint:        median %.2f ms, min %.2f ms, max %.2f ms\n",
              Median(dialog_controls),
              *std::min_element(dialog_controls.begin(), dialog_controls.end()),
              *std::max_element(dialog_controls.begin(), dialog_controls.end()));
  std::printf("minimal window to its first paint:         median %.2f ms, min %.2f ms, max %.2f ms\n",
              minimal_median, *std::min_element(minimal.begin(), minimal.end()),
              *std::max_element(minimal.begin(), minimal.end()));
  std::printf("ratio of the medians: %.2f (goal: at most 2); with the controls' paint: %.2f\n",
              dialog_median / minimal_median, Median(dialog_controls) / minimal_median);
  FreeLibrary(library);
  return 0;
}
