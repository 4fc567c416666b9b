#pragma once

#include <windows.h>

// What a child control is made from. Every control of the dialog is a standard control
// of its kind, created visible at its place with its own identifier.
struct ControlArgs {
  const wchar_t* class_name;
  DWORD style = 0;  // besides WS_CHILD | WS_VISIBLE
  int x = 0, y = 0, width = 0, height = 0;
  int id = 0;
  const wchar_t* text = L"";
  DWORD ex_style = 0;
};

// The control, or an exception naming the class when the system cannot make it.
HWND CreateControl(HWND parent, const ControlArgs& args);

// A window class of this library whose windows are WindowBase objects on the dialogs'
// ground, registered for the life of the owner.
ATOM RegisterViewClass(const wchar_t* name);
