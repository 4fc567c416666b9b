/*
 * Runs the "Check media" command. It repeats the insert command's presentation and folder checks,
 * checks that the full name can be spelled, then loads the dialog library and shows its media
 * check dialog over wide-text records of the presentation's media objects. While the dialog is
 * open, the library calls back through MediaCheckCall's two static functions to save a copy and to
 * rewrite controls in that copy. Both convert their wide arguments to the system code page and
 * report failures as text instead of exceptions. The dialog's return value becomes a
 * MediaCheckOutcome.
 */
#include "addin/media_check_command.h"

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addin/guarded_call.h"
#include "addin/presentation_copy.h"
#include "addin/presentation_walk.h"
#include "common/language_choice.h"
#include "common/language_keys.h"
#include "common/language_message.h"
#include "common/language_reader.h"
#include "common/media_check_call.h"
#include "common/utf8.h"

namespace {

// The list as the export takes it, and the callbacks over the application; the texts
// live as long as the call.
class MediaCheckCall {
 public:
  // Everything the dialog needs is built here, before Show. The media list is read once and kept
  // in list_, and objects_ follows it entry for entry. That way an object index returned in a
  // rewrite can be passed with list_ to SetCopyControls.
  MediaCheckCall(office::Application& application, office::Presentation& presentation,
                 CodePageConverter& converter, unsigned code_page)
      : application_(application),
        presentation_(presentation),
        converter_(converter),
        code_page_(code_page) {
    std::vector<std::string> prog_ids;
    list_ = office::ReadMediaObjects(application, presentation, &prog_ids);
    for (std::size_t i = 0; i < list_.size(); ++i)
      objects_.push_back(Described(list_[i], prog_ids[i]));
    // The context is `this`, which the static callbacks cast back. The object must not be copied
    // or moved after construction, and it must outlive Show; as a local of RunCommand it does.
    callbacks_ = {this, &SaveCopy, &SetControls};
  }

  int32_t Show(ShowMediaCheckFunction show, const std::string& full_name) {
    // Wide(full_name) adds one more text to texts_. A deque's push_back leaves earlier elements in
    // place, so the pointers already stored in objects_ stay valid.
    return show(Wide(full_name), objects_.data(), static_cast<int32_t>(objects_.size()),
                &callbacks_);
  }

 private:
  MediaCheckObject Described(const MediaObject& object, const std::string& prog_id) {
    MediaCheckObject described{};
    // The place kind crosses as its raw integer value.
    described.place = static_cast<int32_t>(object.place.kind);
    described.slide = object.place.slide;
    described.place_name = Wide(object.place.name);
    described.shape_name = Wide(object.shape_name);
    described.prog_id = Wide(prog_id);
    described.unreadable_reason = Wide(object.unreadable_reason);
    described.movie = Wide(object.properties.movie);
    described.base = Wide(object.properties.base);
    described.embed_movie = object.properties.embed_movie ? 1 : 0;
    described.url = Wide(object.properties.url);
    described.flash_vars = Wide(object.properties.flash_vars);
    return described;
  }

  const wchar_t* Wide(const std::string& ansi) {
    // Each text goes from the system code page to UTF-8, then to wide. It is kept in texts_ so the
    // returned pointer lives as long as this object.
    texts_.push_back(WideFromUtf8(converter_.ToUtf8(ansi, code_page_)));
    return texts_.back().c_str();
  }

  // A wide text in the system code page; nothing when it cannot be spelled there.
  std::optional<std::string> Ansi(const wchar_t* wide) {
    // A null pointer from the dialog is read as an empty text.
    return converter_.FromUtf8(Utf8FromWide(wide ? wide : L""), code_page_);
  }

  // The reasons name shapes, designs and layouts as the object model spells them: in the
  // system code page, like the rest of the reason's text (ASCII).
  void Report(const std::string& error, wchar_t* out, int32_t size) const {
    // With no buffer or a non-positive size the reason is dropped.
    if (!out || size <= 0) return;
    const std::wstring wide = WideFromUtf8(converter_.ToUtf8(error, code_page_));
    // One slot is kept for the terminator. With size 5 and a 12-character reason, 4 characters are
    // copied and out[4] becomes L'\0'.
    const std::size_t length = std::min<std::size_t>(wide.size(), static_cast<std::size_t>(size - 1));
    wide.copy(out, length);
    out[length] = L'\0';
  }

  // Nothing may cross back into the dialog library as an exception. `work` gives what the
  // callback returns: 0 when it failed, with the reason.
  template <class Work>
  int32_t Guarded(wchar_t* error, int32_t size, Work work) const {
    std::string reason;
    try {
      // A nonzero result is success and is returned unchanged. Zero falls through to the report
      // with whatever reason `work` set.
      if (const int32_t done = work(&reason)) return done;
    } catch (const std::exception& failure) {
      reason = failure.what();
    }
    // An empty reason, including an exception with an empty what(), still leaves the dialog a
    // text.
    Report(reason.empty() ? "unexpected error" : reason, error, size);
    return 0;
  }

  static int32_t MEDIA_CHECK_STDCALL SaveCopy(void* context, const wchar_t* path, wchar_t* error,
                                             int32_t size) {
    auto* call = static_cast<MediaCheckCall*>(context);
    return call->Guarded(error, size, [&](std::string* reason) -> int32_t {
      const std::optional<std::string> ansi = call->Ansi(path);
      // The comma expression records the reason and returns 0 in one statement.
      if (!ansi) return *reason = kUnspellable, 0;
      bool default_format = false;
      if (!office::SavePresentationCopy(call->application_, call->presentation_, *ansi,
                                        call->code_page_, reason, &default_format))
        return 0;
      // The two success values tell the dialog whether the copy kept its own format or fell back
      // to the default one, as default_format reports.
      return default_format ? kMediaCheckCopyInDefaultFormat : kMediaCheckCopyInItsFormat;
    });
  }

  static int32_t MEDIA_CHECK_STDCALL SetControls(void* context, const wchar_t* path,
                                                const MediaCheckRewrite* rewrites, int32_t count,
                                                wchar_t* error, int32_t size) {
    auto* call = static_cast<MediaCheckCall*>(context);
    // This lambda returns bool, which Guarded turns into 1 on success and 0 on failure.
    return call->Guarded(error, size, [&](std::string* reason) {
      const std::optional<std::string> ansi = call->Ansi(path);
      std::vector<office::ControlRewrite> converted;
      // When the path itself cannot be spelled, the loop is skipped and the check below reports
      // it. Otherwise the loop stops at the first bad rewrite, before any control is touched.
      for (int32_t i = 0; ansi && i < count; ++i) {
        std::optional<std::string> property = call->Ansi(rewrites[i].property);
        std::optional<std::string> value = call->Ansi(rewrites[i].value);
        // A negative index is refused before the cast, which would otherwise wrap it to a huge
        // size_t.
        if (!property || !value || rewrites[i].object < 0) return *reason = kUnspellable, false;
        converted.push_back({static_cast<std::size_t>(rewrites[i].object), *property, *value});
      }
      if (!ansi) return *reason = kUnspellable, false;
      return office::SetCopyControls(call->application_, *ansi, call->list_, converted, reason);
    });
  }

  static constexpr char kUnspellable[] =
      "a path or an address cannot be spelled in the system code page";

  office::Application& application_;
  office::Presentation& presentation_;
  MediaList list_;
  CodePageConverter& converter_;
  const unsigned code_page_;
  std::deque<std::wstring> texts_;  // never moved: the objects point into them
  std::vector<MediaCheckObject> objects_;
  MediaCheckCallbacks callbacks_;
};

MediaCheckOutcome OutcomeOf(int32_t shown) {
  // The library returns 1 for collected and 0 for closed; any other value, such as -1, means it
  // could not show the dialog.
  if (shown == 1) return MediaCheckOutcome::kCollected;
  if (shown == 0) return MediaCheckOutcome::kClosed;
  return MediaCheckOutcome::kNotShown;
}

// The presentation's full name; else why the command stops, the user told.
std::optional<MediaCheckOutcome> RefusedName(office::Presentation& presentation,
                                             MediaCheckCommandContext& context,
                                             const LanguageReader& language,
                                             std::string* full_name) {
  const unsigned code_page = context.locale.SystemCodePage();
  // The folder check runs before the full name is read, so an unsaved presentation is reported as
  // unsaved first.
  if (UsableFolderOrAskToSave(presentation, code_page, context.prompt, language,
                              kCheckMediaUnsavedText).empty())
    return MediaCheckOutcome::kPresentationUnsaved;
  const office::HResult named = presentation.FullName(full_name);
  // Only the unspellable case gets its own message. Any other failure ends as kPresentationUnsaved
  // without a further one.
  if (named == office::kUnspellableText) {
    ShowLanguageMessage(context.prompt, language, language.GetText(kUnspellablePresentationText));
    return MediaCheckOutcome::kPresentationUnspellable;
  }
  if (office::Failed(named)) return MediaCheckOutcome::kPresentationUnsaved;
  return std::nullopt;
}

MediaCheckOutcome RunCommand(office::Application& application,
                             MediaCheckCommandContext& context) {
  const LanguageReader language =
      OpenChosenLanguage(context.file_system, context.registry, context.locale);
  std::unique_ptr<office::Presentation> presentation;
  if (!office::Gave(application.ActivePresentation(&presentation), presentation))
    return MediaCheckOutcome::kNoPresentation;
  std::string full_name;
  if (const auto refused = RefusedName(*presentation, context, language, &full_name))
    return *refused;

  // The library is checked before the presentation is touched.
  std::unique_ptr<LoadedModule> module = LoadDialogLibrary(context.module_loader, context.prompt);
  if (!module) return MediaCheckOutcome::kLibraryNotLoaded;
  const ShowMediaCheckFunction show = module->FindShowMediaCheck();
  if (!show) {
    // A missing export reuses the insert command's fixed text about the missing function.
    context.prompt.ShowMessage(kFixedMessageCaption, kShowFormMissingText);
    return MediaCheckOutcome::kExportMissing;
  }
  MediaCheckCall call(application, *presentation, context.converter,
                     context.locale.SystemCodePage());
  return OutcomeOf(call.Show(show, full_name));
}

}  // namespace

MediaCheckOutcome RunMediaCheckCommand(office::Application& application,
                                       MediaCheckCommandContext& context) {
  try {
    return RunCommand(application, context);
  } catch (const CommandAbandoned&) {
    return MediaCheckOutcome::kAbandoned;
  } catch (const std::exception&) {
    return MediaCheckOutcome::kFailed;
  }
}
