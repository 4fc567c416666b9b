#pragma once

#include <windows.h>

// While it lives, the controls that this thread creates are those of the library's own
// manifest (Common Controls 6, with visual styles), not those the host's manifest
// chose. Without the manifest's context (a system that cannot make it) the dialog
// still works, in the plain look.
class VisualStylesScope {
 public:
  VisualStylesScope();
  ~VisualStylesScope();
  VisualStylesScope(const VisualStylesScope&) = delete;
  VisualStylesScope& operator=(const VisualStylesScope&) = delete;

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
  bool active_ = false;
};
