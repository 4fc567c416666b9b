/*
 * Traits for UniqueHandle, one for each kind of POSIX handle. Each names the handle type, the
 * value that means none, and the call that closes it, returning true on success. The aliases
 * beside them are the owners the adapters use.
 */
#pragma once

// The owners of the POSIX handles the adapters hold, all one template
// (platform/unique_handle.h).
#include <dirent.h>
#include <dlfcn.h>
#include <iconv.h>
#include <locale.h>
#include <unistd.h>

#include <cstdio>

#include "platform/unique_handle.h"

struct FdTraits {
  using Handle = int;
  static Handle Invalid() { return -1; }
  // close, fclose, closedir, iconv_close and dlclose each return 0 on success.
  static bool Close(Handle fd) { return ::close(fd) == 0; }
};
using unique_fd = UniqueHandle<FdTraits>;

struct FileStreamTraits {
  using Handle = std::FILE*;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle file) { return std::fclose(file) == 0; }
};
using unique_file = UniqueHandle<FileStreamTraits>;

struct DirectoryTraits {
  using Handle = DIR*;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle dir) { return ::closedir(dir) == 0; }
};
using unique_dir = UniqueHandle<DirectoryTraits>;

// iconv_open reports failure as (iconv_t)-1, not as a null pointer.
struct IconvTraits {
  using Handle = iconv_t;
  static Handle Invalid() { return reinterpret_cast<iconv_t>(-1); }
  static bool Close(Handle converter) { return ::iconv_close(converter) == 0; }
};
using unique_iconv = UniqueHandle<IconvTraits>;

struct SharedObjectTraits {
  using Handle = void*;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle object) { return ::dlclose(object) == 0; }
};
using unique_dl = UniqueHandle<SharedObjectTraits>;

struct LocaleTraits {
  using Handle = locale_t;
  // newlocale reports failure as (locale_t)0.
  static Handle Invalid() { return static_cast<locale_t>(0); }
  // freelocale returns nothing, so closing a locale always counts as a success.
  static bool Close(Handle locale) {
    ::freelocale(locale);
    return true;
  }
};
using unique_locale = UniqueHandle<LocaleTraits>;
