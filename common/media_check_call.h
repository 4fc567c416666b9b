#pragma once

// The call between the add-in and the dialog library for "Check media": the add-in
// walks the presentation (only it can reach PowerPoint), the dialog library shows what
// each object needs and collects the deck with its files (only the add-in can save the
// presentation's copy and change the copy's controls, so it lends those two through a
// table of callbacks). Plain C types with wide texts, as both modules are built apart and
// a path or a shape name may hold what the system code page cannot spell.

#include <cstdint>

#ifndef MEDIA_CHECK_STDCALL
#if defined(_WIN32)
#define MEDIA_CHECK_STDCALL __stdcall
#else
#define MEDIA_CHECK_STDCALL
#endif
#endif

extern "C" {

// Where an object sits: the values of ObjectPlaceKind.
enum MediaCheckPlace : std::int32_t {
  kMediaCheckSlide = 0,
  kMediaCheckMaster = 1,
  kMediaCheckTitleMaster = 2,
  kMediaCheckLayout = 3,
};

// One ActiveX control of the presentation whose class is Shockwave Flash or Windows
// Media Player (any version). Texts are never null; an empty text is L"".
struct MediaCheckObject {
  std::int32_t place;         // MediaCheckPlace
  std::int32_t slide;         // kMediaCheckSlide: its number, from 1
  const wchar_t* place_name;  // a design's or a layout's name
  const wchar_t* shape_name;
  const wchar_t* prog_id;     // OLEFormat.ProgID as the presentation holds it
  // Non-empty when the control would not load or give its properties: why.
  const wchar_t* unreadable_reason;
  const wchar_t* movie;  // Shockwave Flash
  const wchar_t* base;
  std::int32_t embed_movie;
  const wchar_t* url;  // Windows Media Player
  const wchar_t* flash_vars;  // Shockwave Flash
};

// A property of one object of the list that the presentation's copy must be given.
struct MediaCheckRewrite {
  std::int32_t object;      // index in the list handed to ShowMediaCheck
  const wchar_t* property;  // L"Movie", L"Base" or L"URL"
  const wchar_t* value;
};

// What only the add-in can do. Each returns nonzero on success; on failure it writes the
// reason, NUL-terminated, into `error` (at most `error_size` characters with the NUL).

// What save_copy returns when it saved.
enum MediaCheckCopySaved : std::int32_t {
  kMediaCheckCopyInItsFormat = 1,
  // The copy's extension names no format this PowerPoint saves in: it got PowerPoint's
  // default format, which the name may not tell.
  kMediaCheckCopyInDefaultFormat = 2,
};
struct MediaCheckCallbacks {
  void* context;
  // Saves a copy of the presentation at `path`, in the format its extension names (a
  // MediaCheckCopySaved); the presentation itself is not touched.
  std::int32_t(MEDIA_CHECK_STDCALL* save_copy)(void* context, const wchar_t* path,
                                               wchar_t* error, std::int32_t error_size);
  // Opens the copy at `path` without a window, gives the controls of the objects the
  // rewrites name their values, saves it and closes it.
  std::int32_t(MEDIA_CHECK_STDCALL* set_copy_controls)(void* context, const wchar_t* path,
                                                       const MediaCheckRewrite* rewrites,
                                                       std::int32_t count, wchar_t* error,
                                                       std::int32_t error_size);
};

// The export of the dialog library: shows the list and lets the user collect. Returns
// when the dialog closes: 0 closed, 1 collected, -1 the dialog could not be shown.
using ShowMediaCheckFunction = std::int32_t(MEDIA_CHECK_STDCALL*)(
    const wchar_t* presentation_path, const MediaCheckObject* objects, std::int32_t count,
    const MediaCheckCallbacks* callbacks);

}  // extern "C"

constexpr char kShowMediaCheckExport[] = "ShowMediaCheck";
