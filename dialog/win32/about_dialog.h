#pragma once

#include <windows.h>

#include "dialog/presenter/about_dialog_presenter.h"
#include "dialog/win32/artwork.h"
#include "dialog/win32/link_label.h"
#include "dialog/win32/modal_dialog.h"
#include "dialog/win32/window_handles.h"

// The About dialog: in a framed box the product's title and icon, its version, the
// PowerPoint edition, the home-page link, the translator and the copyright; below them
// OK. What it shows is the presenter's.
class AboutDialog : public ModalDialog {
 public:
  explicit AboutDialog(AboutDialogPresenter& presenter);

  // Creates the dialog, hidden, owned by the main window.
  void Create(HWND owner);
  // The texts and fonts that the presenter holds.
  void ShowTexts();
  // Shows the dialog modally until it is closed.
  void Run();

 private:
  void OnCommand(int id, int code, HWND control) override;
  HBRUSH OnLabelColor(HDC dc, HWND label) override;
  void ShowLinkFont();

  AboutDialogPresenter& presenter_;
  unique_gdi_object font_;
  unique_gdi_object hovered_link_font_;
  unique_gdi_object title_font_;
  unique_icon product_icon_;  // shown by the icon control, so it lives as long
  HWND title_ = nullptr, version_label_ = nullptr, version_ = nullptr;
  HWND edition_label_ = nullptr, edition_ = nullptr, home_page_label_ = nullptr;
  HWND translator_label_ = nullptr, translator_ = nullptr, copyright_ = nullptr, ok_ = nullptr;
  LinkLabel home_page_;
};
