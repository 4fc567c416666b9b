#pragma once

#include <windows.h>

// The media check dialog's and its progress window's classes and controls, by which the
// view builds them and a program that drives the dialog (the tests, an automation tool)
// finds them. "Close" is IDCANCEL, the Escape key's own command.
constexpr wchar_t kMediaCheckDialogClass[] = L"VantorelleMediaCheck";
constexpr wchar_t kCollectProgressClass[] = L"VantorelleCollectProgress";

namespace media_check_id {

constexpr int kList = 400;  // the report list view: place, kind, shape, file, state
constexpr int kSummary = 401;
constexpr int kCollect = 402;

constexpr int kProgressText = 410;  // the file being copied
constexpr int kProgressBar = 411;
// The progress window's Cancel is IDCANCEL.

}  // namespace media_check_id

// For tests of Cancel: the destination (relative to the collection folder, as the
// collector names it) whose copy holds after its first chunk until Cancel is pressed.
constexpr wchar_t kHoldCopyVariable[] = L"VANTORELLE_TEST_HOLD_COPY";
