/*
 * Connects the collector to the dialog and to the add-in. Each progress report is shown in the
 * progress window, whose messages are pumped so that Cancel can answer. The save and
 * control-rewrite requests go to the add-in's callbacks, with paths turned from the system code
 * page into UTF-16. The add-in reports a failure's reason into a fixed wide buffer, which is
 * turned back into bytes, with a plain text used when the reason is empty.
 */
#include "dialog/win32/collect_listener.h"

#include <windows.h>

#include <optional>

#include "dialog/presenter/media_check_presenter.h"
#include "dialog/win32/collect_progress.h"
#include "platform/win32/wide_text.h"

namespace {

// The size, in wide characters, of the reason buffer that each callback gets, and the limit passed
// to it.
constexpr int kErrorSize = 1024;

// The add-in's reason, or a plain one when it gave none. The last character is made the
// end whatever the add-in wrote.
std::string ErrorText(wchar_t (&error)[kErrorSize], const char* fallback) {
  error[kErrorSize - 1] = L'\0';
  const std::string text = BytesFromWide(error, CP_ACP, Unspellable::kLookAlikeOrQuestionMark);
  // An empty reason gives the fallback, including when the add-in left the buffer's initial empty
  // string untouched.
  return text.empty() ? fallback : text;
}

struct WideRewrites {
  std::vector<std::wstring> values;
  std::vector<MediaCheckRewrite> rewrites;
};

// The values are held first, so that the rewrites' pointers into them stay put.
WideRewrites WideRewritesOf(const std::vector<PropertyRewrite>& rewrites) {
  // Pairs the name passed to the add-in with a member pointer to the optional value, so both loops
  // below visit the properties in the same order.
  struct Property {
    const wchar_t* name;
    const std::optional<std::string> PropertyRewrite::*value;
  };
  const Property properties[] = {{L"Movie", &PropertyRewrite::movie},
                                 {L"Base", &PropertyRewrite::base},
                                 {L"URL", &PropertyRewrite::url}};
  WideRewrites wide;
  // All values are converted before any pointer is taken, since growing the vector could move the
  // strings.
  for (const PropertyRewrite& rewrite : rewrites)
    for (const Property& property : properties)
      if (rewrite.*property.value) wide.values.push_back(WideFromBytes(*(rewrite.*property.value), CP_ACP));
  // The second pass visits the same values in the same order, so `next` meets each converted value
  // in turn. For example, a rewrite with movie and url and then one with base gives values 0, 1,
  // 2, paired with Movie, URL and Base.
  std::size_t next = 0;
  for (const PropertyRewrite& rewrite : rewrites)
    for (const Property& property : properties)
      if (rewrite.*property.value)
        wide.rewrites.push_back({static_cast<std::int32_t>(rewrite.object), property.name,
                                 wide.values[next++].c_str()});
  // Moving the vectors hands over their storage without moving the strings, so the pointers into
  // values still hold.
  return wide;
}

bool SameProgress(const CollectProgress& a, const CollectProgress& b) {
  // total_bytes is not compared, so a report that differs only in its total counts as the same.
  return a.file == b.file && a.bytes_done == b.bytes_done && a.destination == b.destination;
}

}  // namespace

CallbacksListener::CallbacksListener(CollectProgressWindow& window,
                                     const MediaCheckPresenter& presenter,
                                     const MediaCheckCallbacks& callbacks)
    : window_(window), presenter_(presenter), callbacks_(callbacks) {}

// A copy held where it stands asks again and again: it waits a little each time rather
// than spinning.
bool CallbacksListener::Continue(const CollectProgress& progress) {
  // A report identical to the last one first waits for input, or for up to 20 ms, before it is
  // shown again.
  if (SameProgress(progress, last_)) window_.Wait();
  last_ = progress;
  window_.Show(presenter_.ProgressText(progress), progress.bytes_done, progress.total_bytes);
  // Pump runs the Cancel button and any quit message, so cancelled() reflects a click made since
  // the previous report.
  window_.Pump();
  return !window_.cancelled();
}

bool CallbacksListener::SaveCopy(const std::string& path, std::string* error,
                                 bool* default_format) {
  wchar_t reason[kErrorSize] = L"";
  *default_format = false;
  // A missing callback is a failure with its own text; nothing is called.
  if (!callbacks_.save_copy) {
    *error = "The add-in cannot save the presentation's copy.";
    return false;
  }
  const std::int32_t saved = callbacks_.save_copy(
      callbacks_.context, WideFromBytes(path, CP_ACP).c_str(), reason, kErrorSize);
  *default_format = saved == kMediaCheckCopyInDefaultFormat;
  // Any nonzero result is success; one equal to kMediaCheckCopyInDefaultFormat also sets
  // *default_format.
  if (saved) return true;
  *error = ErrorText(reason, "The presentation's copy could not be saved.");
  return false;
}

bool CallbacksListener::SetCopyControls(const std::string& path,
                                        const std::vector<PropertyRewrite>& rewrites,
                                        std::string* error) {
  wchar_t reason[kErrorSize] = L"";
  if (!callbacks_.set_copy_controls) {
    *error = "The add-in cannot change the copy's controls.";
    return false;
  }
  // `wide` must stay alive until the callback returns, since the rewrites point into its values.
  const WideRewrites wide = WideRewritesOf(rewrites);
  if (callbacks_.set_copy_controls(callbacks_.context, WideFromBytes(path, CP_ACP).c_str(),
                                   wide.rewrites.data(),
                                   static_cast<std::int32_t>(wide.rewrites.size()), reason,
                                   kErrorSize))
    return true;
  *error = ErrorText(reason, "The copy's controls could not be set.");
  return false;
}
