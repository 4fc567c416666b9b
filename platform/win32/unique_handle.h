#pragma once

// The owners of the Windows handles the adapters hold, all one template
// (platform/unique_handle.h).
#include <windows.h>

#include "platform/unique_handle.h"

// CreateFile reports failure as INVALID_HANDLE_VALUE, not as a null handle.
struct FileHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static bool Close(Handle handle) { return CloseHandle(handle) != FALSE; }
};
using unique_handle = UniqueHandle<FileHandleTraits>;

struct FindHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static bool Close(Handle handle) { return FindClose(handle) != FALSE; }
};
using unique_find_handle = UniqueHandle<FindHandleTraits>;

struct KeyTraits {
  using Handle = HKEY;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle key) { return RegCloseKey(key) == ERROR_SUCCESS; }
};
using unique_hkey = UniqueHandle<KeyTraits>;

struct LibraryTraits {
  using Handle = HMODULE;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle module) { return FreeLibrary(module) != FALSE; }
};
using unique_hmodule = UniqueHandle<LibraryTraits>;

// Text that the system allocated for the caller (FormatMessage's
// FORMAT_MESSAGE_ALLOCATE_BUFFER).
struct LocalTextTraits {
  using Handle = char*;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle text) { return LocalFree(text) == nullptr; }
};
using unique_local_text = UniqueHandle<LocalTextTraits>;

// Memory of GlobalAlloc, until a stream on it takes it over.
struct GlobalMemoryTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle memory) { return GlobalFree(memory) == nullptr; }
};
using unique_hglobal = UniqueHandle<GlobalMemoryTraits>;
