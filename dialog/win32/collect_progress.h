#pragma once

#include <windows.h>

#include <string>

#include "dialog/win32/window_handles.h"
#include "platform/win32/window_base.h"

// The collection's progress: the file being copied, a bar of the bytes copied, and
// Cancel. The collector runs on the thread of the windows, since what it asks of the
// add-in drives PowerPoint through COM; so the window is not modal by a loop of its own:
// Pump() is called between the collector's chunks, and handles what is waiting.
class CollectProgressWindow : public WindowBase {
 public:
  ~CollectProgressWindow() override;

  // Shown over `owner`, which is disabled until the window goes. Texts in UTF-8.
  void Create(HWND owner, const std::string& caption, const std::string& cancel, HFONT font);
  void Show(const std::string& text, unsigned long long done, unsigned long long total);
  // Handles the thread's waiting messages; a quit message is Cancel, and is posted again
  // for the host's loop.
  void Pump();
  // The thread's next message, or a short while: for a copy that is held open.
  void Wait();
  bool cancelled() const { return cancelled_; }

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  unique_window_class class_;
  HWND owner_ = nullptr;
  HWND text_ = nullptr;
  HWND bar_ = nullptr;
  std::string shown_;
  bool cancelled_ = false;
};
