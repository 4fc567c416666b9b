// The dialog library's entry for "Check media", exported undecorated (see vantorelle.def).

#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <vector>

#include "common/language_choice.h"
#include "common/media_check_call.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"
#include "common/ports/registry.h"
#include "dialog/presenter/media_check_presenter.h"
#include "dialog/win32/media_check_dialog.h"
#include "dialog/win32/visual_styles.h"
#include "platform/win32/error_box.h"
#include "platform/win32/wide_text.h"

namespace {

// A null text gives an empty string instead of a conversion.
std::string Utf8(const wchar_t* text) { return text ? BytesFromWide(text, CP_UTF8) : std::string(); }

MediaCheckEntry EntryOf(const MediaCheckObject& object) {
  MediaCheckEntry entry;
  // The cast keeps the number as it is, so ObjectPlaceKind must number its places as
  // kMediaCheckSlide to kMediaCheckLayout do. A number outside that range counts as a slide.
  const bool known = object.place >= kMediaCheckSlide && object.place <= kMediaCheckLayout;
  entry.place = known ? static_cast<ObjectPlaceKind>(object.place) : ObjectPlaceKind::kSlide;
  entry.slide = object.slide;
  entry.place_name = Utf8(object.place_name);
  entry.shape_name = Utf8(object.shape_name);
  entry.prog_id = Utf8(object.prog_id);
  entry.unreadable_reason = Utf8(object.unreadable_reason);
  entry.movie = Utf8(object.movie);
  entry.base = Utf8(object.base);
  // Any nonzero value counts as true.
  entry.embed_movie = object.embed_movie != 0;
  entry.url = Utf8(object.url);
  entry.flash_vars = Utf8(object.flash_vars);
  return entry;
}

void InitialiseCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  // Registers the list view and progress bar classes along with the standard ones.
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS;
  InitCommonControlsEx(&controls);
}

bool RunMediaCheck(const wchar_t* presentation, const std::vector<MediaCheckEntry>& entries,
                   const MediaCheckCallbacks* callbacks) {
  // This runs before any of the dialog's controls are created.
  InitialiseCommonControls();
  const LanguageReader language =
      OpenChosenLanguage(SystemFileSystem(), SystemRegistry(), SystemLocale());
  // Check runs before the dialog is made, so the dialog is created over results the presenter
  // already holds.
  MediaCheckPresenter presenter(language, SystemFileSystem(), SystemCodePageConverter(), GetACP());
  presenter.Check(Utf8(presentation), entries);
  MediaCheckDialog dialog(presenter, callbacks);
  // The owner is whichever window is active in the calling thread.
  dialog.Create(GetActiveWindow());
  return dialog.Run();
}

}  // namespace

// Returns when the dialog closes: 0 closed, 1 collected, -1 not shown (a call it cannot
// take, or an error, which is shown).
extern "C" std::int32_t __stdcall ShowMediaCheck(const wchar_t* presentation_path,
                                                 const MediaCheckObject* objects,
                                                 std::int32_t count,
                                                 const MediaCheckCallbacks* callbacks) {
  // A count of 0 with null objects is accepted. A missing path, a negative count, or objects
  // missing for a positive count returns -1 at once, with no box shown.
  if (!presentation_path || count < 0 || (count > 0 && !objects)) return -1;
  // The windows are made and their messages handled in the library's own context.
  const VisualStylesScope visual_styles;
  try {
    std::vector<MediaCheckEntry> entries;
    for (std::int32_t index = 0; index < count; ++index) entries.push_back(EntryOf(objects[index]));
    return RunMediaCheck(presentation_path, entries, callbacks) ? 1 : 0;
  } catch (const std::exception& error) {
    ShowErrorBox(GetActiveWindow(), error.what());
    return -1;
  }
}
