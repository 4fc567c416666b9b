#pragma once

#include <windows.h>

#include <string>

// The one error box of the library's windows and ports: `text` in the system's code page
// (the system's error texts and the library's own are), captioned with the product's
// name, modal to the whole task so that no window of it takes input meanwhile. `owner`
// may be null when no window of the library is up.
void ShowErrorBox(HWND owner, const std::string& text);
