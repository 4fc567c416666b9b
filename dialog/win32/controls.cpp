/*
 * Makes the dialog's child controls and window classes, turning the system's failures into
 * exceptions, and unregisters a class when its WindowClassTraits handle is closed.
 */
#include "dialog/win32/controls.h"

#include <stdexcept>
#include <string>

#include "platform/win32/wide_text.h"
#include "dialog/win32/window_handles.h"
#include "platform/win32/this_module.h"
#include "platform/win32/window_base.h"

HWND CreateControl(HWND parent, const ControlArgs& args) {
  // Every control gets WS_CHILD | WS_VISIBLE. The id travels in the menu parameter, which a child
  // window takes as its identifier.
  HWND control = CreateWindowExW(args.ex_style, args.class_name, args.text,
                                 WS_CHILD | WS_VISIBLE | args.style, args.x, args.y, args.width,
                                 args.height, parent, reinterpret_cast<HMENU>(INT_PTR(args.id)),
                                 ThisModule(), nullptr);
  if (!control)
    throw std::runtime_error("The control " + BytesFromWide(args.class_name, CP_ACP) +
                             " could not be created (error " +
                             std::to_string(GetLastError()) + ").");
  return control;
}

ATOM RegisterViewClass(const wchar_t* name) {
  // COLOR_BTNFACE + 1 used as a brush names the system's button-face colour, so the views paint on
  // the dialog's ground.
  const ATOM atom = RegisterWindowBaseClass(name, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  if (!atom) throw std::runtime_error("The dialog's window class could not be registered.");
  return atom;
}

// The class is the library's: it must go before the library is unloaded, since its
// window procedure lies in the library's code.
bool WindowClassTraits::Close(ATOM atom) {
  // The atom is passed in place of the class name, in the MAKEINTATOM form.
  return UnregisterClassW(reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(atom)),
                          ThisModule()) != FALSE;
}
