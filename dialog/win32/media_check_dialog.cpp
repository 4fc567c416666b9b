/*
 * Lists the presenter's media check rows in a report view and lets the user collect their files
 * into a chosen folder. Create builds the window, the controls, the columns and the rows from
 * presenter_.data(), and Run then shows the dialog modally. A Collect click goes through the
 * folder picker and the presenter's CollectStep answers, asking a question when a step calls for
 * one. It ends in RunCollection, which copies on this thread under a progress window and shows the
 * report in a message.
 */
#include "dialog/win32/media_check_dialog.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "common/ports/file_system.h"
#include "dialog/win32/collect_listener.h"
#include "dialog/win32/collect_progress.h"
#include "dialog/win32/controls.h"
#include "dialog/win32/folder_picker.h"
#include "dialog/win32/media_check_ids.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr int kClientWidth = 720;
constexpr int kClientHeight = 380;
constexpr int kColumnWidths[kMediaCheckColumns] = {105, 95, 100, 180, 220};

// The presenter's texts are UTF-8 bytes, and each text this file puts into a control passes
// through here.
std::wstring Wide(const std::string& utf8) { return WideFromBytes(utf8, CP_UTF8); }

// The wide copy lives until the message returns, because the column entry only points at its
// buffer.
void AddColumn(HWND list, int column, const std::string& caption) {
  std::wstring text = Wide(caption);
  LVCOLUMNW entry{};
  entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  entry.pszText = text.data();
  entry.cx = kColumnWidths[column];
  entry.iSubItem = column;
  SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
}

// Column 0 inserts the row at `index`, and the later columns set that row's subitem texts, which
// needs the row to exist first. The order of `cells` must match the columns AddColumn made.
void AddRow(HWND list, int index, const MediaCheckRow& row) {
  const std::string* cells[kMediaCheckColumns] = {&row.place, &row.kind, &row.shape, &row.file,
                                                  &row.state};
  for (int column = 0; column < kMediaCheckColumns; ++column) {
    std::wstring text = Wide(*cells[column]);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.iSubItem = column;
    item.pszText = text.data();
    SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, index,
                 reinterpret_cast<LPARAM>(&item));
  }
}

// The copy the collector holds open for a test of Cancel, named in the environment.
std::string HeldCopy() {
  wchar_t value[MAX_PATH] = L"";
  const DWORD length = GetEnvironmentVariableW(kHoldCopyVariable, value, MAX_PATH);
  // Zero means the variable is unset or empty, and MAX_PATH or more means it did not fit the
  // buffer; either way no copy is held.
  if (length == 0 || length >= MAX_PATH) return std::string();
  return BytesFromWide(value, CP_ACP);
}

}  // namespace

// The prompt asks for the handle only when it shows a message, so the lambda reads the window that
// Create makes later, not the null handle there is now.
MediaCheckDialog::MediaCheckDialog(MediaCheckPresenter& presenter,
                                   const MediaCheckCallbacks* callbacks)
    : presenter_(presenter),
      callbacks_(callbacks),
      prompt_([this] { return handle(); }, [] { return static_cast<unsigned>(CP_UTF8); }) {}

void MediaCheckDialog::Create(HWND owner) {
  CreateDialogWindow(kMediaCheckDialogClass, kClientWidth, kClientHeight, owner);
  CreateControls();
  ShowTexts();
  ShowRows();
}

void MediaCheckDialog::CreateControls() {
  HWND window = handle();
  // Created in the tab order: the list, Collect, Close.
  list_ = CreateControl(window, {WC_LISTVIEWW,
                                 WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                                 8, 8, kClientWidth - 16, 300, media_check_id::kList, L"",
                                 WS_EX_CLIENTEDGE});
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  summary_ = CreateControl(window, {WC_STATICW, SS_LEFT | SS_NOPREFIX, 8, 314,
                                    kClientWidth - 16, 26, media_check_id::kSummary});
  collect_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 8, 347, 160, 25,
                                    media_check_id::kCollect});
  // Close's id is IDCANCEL, so the base class ends the dialog on it just as on Escape or the close
  // box, and OnCommand never sees it.
  close_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON,
                                  kClientWidth - 8 - 90, 347, 90, 25, IDCANCEL});
}

void MediaCheckDialog::ShowTexts() {
  const MediaCheckData& data = presenter_.data();
  if (unique_gdi_object created{CreateWindowFont(data.font)}) {
    SetFontOnChildren(handle(), static_cast<HFONT>(created.get()));
    font_ = std::move(created);
  }
  SetWindowTextW(handle(), Wide(data.caption).c_str());
  for (int column = 0; column < kMediaCheckColumns; ++column)
    AddColumn(list_, column, data.columns[column]);
  SetWindowTextW(collect_, Wide(data.collect).c_str());
  SetWindowTextW(close_, Wide(data.close).c_str());
}

void MediaCheckDialog::ShowRows() {
  const MediaCheckData& data = presenter_.data();
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t index = 0; index < data.rows.size(); ++index)
    AddRow(list_, static_cast<int>(index), data.rows[index]);
  SetWindowTextW(summary_, Wide(data.summary).c_str());
  // RunCollection dereferences callbacks_, so Collect stays disabled without them whatever the
  // presenter allows.
  EnableWindow(collect_, data.collect_enabled && callbacks_ != nullptr);
}

bool MediaCheckDialog::Run() {
  // This is reset for each showing, so the result reports a collection completed during this
  // showing only; ShowModal's own result is not used.
  collected_ = false;
  ShowModal(list_);
  return collected_;
}

void MediaCheckDialog::OnCommand(int id, int code, HWND) {
  if (id == media_check_id::kCollect && code == BN_CLICKED) CollectClicked();
}

void MediaCheckDialog::CollectClicked() {
  const std::optional<std::wstring> folder =
      PickFolder(handle(), Wide(presenter_.ChooseFolderText()));
  // An empty result means the user cancelled the folder picker, and nothing changes.
  if (!folder) return;
  CollectStep step = presenter_.ChooseFolder(BytesFromWide(*folder, CP_UTF8));
  // After a question, the answer's step replaces the old one and meets the checks below like any
  // other step; Cancel ends the click with nothing copied.
  if (step.kind == CollectStep::kAsk && !AnsweredNames(&step)) return;
  if (step.kind == CollectStep::kStop) {
    prompt_.ShowMessage(presenter_.Text(kMessageCaption), step.message);
    return;
  }
  RunCollection();
}

// False when the user stops at the question.
bool MediaCheckDialog::AnsweredNames(CollectStep* step) {
  switch (prompt_.AskYesNoCancel(presenter_.Text(kMessageCaption), step->message)) {
    case PromptAnswer::kYes: *step = presenter_.ReplaceNames(); return true;
    case PromptAnswer::kNo: *step = presenter_.MoveToNewFolder(); return true;
    case PromptAnswer::kCancel: return false;
  }
  return false;
}

void MediaCheckDialog::RunCollection() {
  CollectReport report;
  {
    // The progress window and the listener live only inside this block, so they are gone before
    // the report's message is shown.
    CollectProgressWindow progress;
    progress.Create(handle(), presenter_.ProgressCaption(), presenter_.Text(kCancelButton),
                    static_cast<HFONT>(font_.get()));
    CallbacksListener listener(progress, presenter_, *callbacks_);
    CollectOptions options = presenter_.options();
    options.hold_destination = HeldCopy();
    report = Collect(presenter_.plan(), SystemFileSystem(), listener, options, GetACP());
  }
  // Only a complete collection counts for Run's result; a cancelled or failed one still shows its
  // report.
  if (report.outcome == CollectOutcome::kComplete) collected_ = true;
  prompt_.ShowMessage(presenter_.Text(kMessageCaption), presenter_.ReportText(report));
}
