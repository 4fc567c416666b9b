#pragma once

#include <windows.h>

#include <string>

// The window as it stands on the screen, written as a 24-bit BMP file: the pictures that
// the tests and the PowerPoint stand-in leave for a person to look at.
bool SaveWindowPicture(HWND window, const std::wstring& path);
