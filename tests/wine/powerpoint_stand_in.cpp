// A running PowerPoint as the installer meets it: a top-level window of PowerPoint's
// frame class, or a host process that holds an installed add-in module loaded, or both.
//   powerpoint_stand_in.exe READY_FILE STOP_FILE [--class NAME] [--load MODULE]
// Writes READY_FILE once the window exists and the module is loaded, and ends when
// STOP_FILE appears (or after two minutes, so that a failed test leaves nothing behind).
#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 100;
constexpr DWORD kLongestLifeMilliseconds = 120000;

std::wstring g_stop_file;
DWORD g_started = 0;

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && wparam == kPollTimer) {
    if (Exists(g_stop_file) || GetTickCount() - g_started > kLongestLifeMilliseconds)
      DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool WriteReadyFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args || count < 3) return 64;
  const std::wstring ready_file = args[1];
  g_stop_file = args[2];
  // Without --class the window is of a class no PowerPoint uses: only the lock tells.
  std::wstring frame_class = L"VantorelleHostStandIn";
  for (int i = 3; i + 1 < count; i += 2) {
    const std::wstring option = args[i];
    if (option == L"--class") {
      frame_class = args[i + 1];
    } else if (option == L"--load") {
      if (!LoadLibraryW(args[i + 1])) return 2;
    } else {
      return 64;
    }
  }

  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = FrameProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = frame_class.c_str();
  if (!RegisterClassW(&window_class)) return 3;
  HWND frame = CreateWindowExW(0, frame_class.c_str(), L"PowerPoint stand-in", WS_OVERLAPPEDWINDOW,
                               0, 0, 200, 100, nullptr, nullptr, instance, nullptr);
  if (!frame) return 3;
  g_started = GetTickCount();
  SetTimer(frame, kPollTimer, kPollMilliseconds, nullptr);
  if (!WriteReadyFile(ready_file)) return 4;

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
