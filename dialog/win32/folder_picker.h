#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The folder the user picks in the system's folder dialog (the Vista one where there is
// one, the shell's folder browser on the older systems PowerPoint 2000 to 2003 run on),
// with `title` above it; nothing when the user cancels.
std::optional<std::wstring> PickFolder(HWND owner, const std::wstring& title);
