#pragma once

#include <windows.h>

#include "dialog/presenter/language_dialog_presenter.h"
#include "dialog/win32/link_label.h"
#include "dialog/win32/modal_dialog.h"
#include "dialog/win32/window_handles.h"

// The Language dialog: a label and the drop-down list of languages, the link that opens
// the English language file, OK and Cancel. The list shows what the presenter built for
// this showing; each choice and the link go to the presenter.
class LanguageDialog : public ModalDialog {
 public:
  explicit LanguageDialog(LanguageDialogPresenter& presenter);

  // Creates the dialog, hidden, owned by the main window.
  void Create(HWND owner);
  // The texts and fonts that the presenter holds.
  void ShowTexts();
  // Shows the presenter's list modally; true when the dialog closed with OK.
  bool Run();

 private:
  void OnCommand(int id, int code, HWND control) override;
  HBRUSH OnLabelColor(HDC dc, HWND label) override;
  void ShowLanguages();
  void ShowLinkFont();

  LanguageDialogPresenter& presenter_;
  unique_gdi_object font_;
  unique_gdi_object link_font_;
  unique_gdi_object hovered_link_font_;
  HWND label_ = nullptr, languages_ = nullptr, ok_ = nullptr, cancel_ = nullptr;
  LinkLabel translate_;
};
