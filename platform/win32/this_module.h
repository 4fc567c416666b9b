#pragma once

#include <windows.h>

// The module that holds this code: the dialog library or the add-in when linked into
// one, else the program. Its resources are the templates of this build, and its folder
// holds the files installed beside it.
inline HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}
