/*
 * Builds the About dialog's controls at fixed pixel positions and fills them from the presenter's
 * data. Create makes the controls once and ends with ShowTexts; Run calls ShowTexts again before
 * each modal showing, so the presenter's current texts and edition appear. The home-page label is
 * a LinkLabel whose hover changes call ShowLinkFont to switch between the plain and underlined
 * fonts, while OnLabelColor colours the title and the link on the button-face background.
 */
#include "dialog/win32/about_dialog.h"

#include <string>
#include <utility>

#include "dialog/win32/artwork.h"
#include "dialog/win32/control_text.h"
#include "dialog/win32/controls.h"
#include "dialog/win32/dialog_control_ids.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr int kClientWidth = 339;
constexpr int kClientHeight = 213;

// The product's title keeps a font and colour of its own whatever the language.
const WindowFont kTitleFont{"Tahoma", 10, DEFAULT_CHARSET};
constexpr COLORREF kTitleColor = RGB(128, 0, 0);
constexpr COLORREF kHoveredLinkColor = RGB(0, 0, 255);

constexpr DWORD kLabelStyle = SS_LEFT | SS_NOPREFIX;

}  // namespace

AboutDialog::AboutDialog(AboutDialogPresenter& presenter) : presenter_(presenter) {}

void AboutDialog::Create(HWND owner) {
  CreateDialogWindow(kAboutDialogClass, kClientWidth, kClientHeight, owner);
  HWND window = handle();
  namespace id = about_dialog_id;
  auto label = [window](int x, int y, int id, int width = 1, DWORD more = 0) {
    return CreateControl(window, {WC_STATICW, kLabelStyle | more, x, y, width, 13, id});
  };
  HWND icon = CreateControl(window, {WC_STATICW, SS_ICON | SS_CENTERIMAGE | SS_REALSIZECONTROL,
                                     264, 24, 48, 48, id::kProductIcon});
  product_icon_ = LoadArtworkIcon(VANTORELLE_PRODUCT_ICON, 48, 48);
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(product_icon_.get()), 0);
  title_ = label(24, 24, id::kTitle);
  version_label_ = label(24, 59, id::kVersionLabel);
  version_ = label(113, 59, id::kVersion);
  edition_label_ = label(24, 79, id::kEditionLabel);
  edition_ = label(113, 79, id::kEdition);
  home_page_label_ = label(24, 99, id::kHomePageLabel);
  // SS_NOTIFY makes this static send STN_CLICKED, which OnCommand hands to the presenter.
  HWND home_page = label(113, 99, id::kHomePage, 1, SS_NOTIFY);
  translator_label_ = label(24, 119, id::kTranslatorLabel);
  translator_ = label(113, 119, id::kTranslator, 216, SS_ENDELLIPSIS);
  copyright_ = label(24, 139, id::kCopyright, 305, SS_ENDELLIPSIS);
  ok_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, 128, 180, 75, 25, IDOK});
  // The frames last, beneath the labels they surround.
  CreateControl(window, {WC_STATICW, SS_ETCHEDFRAME, 8, 8, 321, 154, -1});
  CreateControl(window, {WC_STATICW, SS_ETCHEDHORZ, 8, 170, 321, 2, -1});
  // The hover flag is ignored here because ShowLinkFont reads hovered() itself.
  home_page_.Attach(home_page, [this](bool) { ShowLinkFont(); });
  title_font_.reset(CreateWindowFont(kTitleFont));
  ShowTexts();
}

void AboutDialog::ShowTexts() {
  const AboutDialogData& data = presenter_.data();
  const AboutDialogTexts& texts = data.texts;
  const unsigned code_page = TextCodePage(data.font);
  if (unique_gdi_object created{CreateWindowFont(data.font)}) {
    SetFontOnChildren(handle(), static_cast<HFONT>(created.get()));
    // The old font_ is released only after every child has been switched to the new one.
    font_ = std::move(created);
    hovered_link_font_.reset(CreateWindowFont(data.font, /*underlined=*/true));
  }
  HFONT font = static_cast<HFONT>(font_.get());
  // SetFontOnChildren just gave the title the language font as well, so its own font is set again
  // after it.
  SendMessageW(title_, WM_SETFONT, reinterpret_cast<WPARAM>(title_font_.get()), FALSE);
  // The title and the home-page caption are converted from the system code page, not the
  // language's; the other texts use the code page of the language's font.
  SetLabelFittingText(title_, WideFromBytes(data.title, CP_ACP),
                      static_cast<HFONT>(title_font_.get()));
  SetText(handle(), texts.caption, code_page);
  const std::pair<HWND, const std::string*> labels[] = {
      {version_label_, &texts.version},     {edition_label_, &texts.edition},
      {home_page_label_, &texts.home_page}, {translator_label_, &texts.translator_label},
      {version_, &data.version},            {edition_, &data.edition}};
  for (const auto& [label, text] : labels)
    SetLabelFittingText(label, WideFromBytes(*text, code_page), font);
  SetText(translator_, texts.translator, code_page);
  SetText(copyright_, texts.copyright, code_page);
  // The rows lie 20 pixels apart.
  for (HWND row : {translator_, copyright_}) FitLabelHeight(row, font, 20);
  // The translator and its label are shown or hidden together; SW_SHOWNA shows them without
  // activating them.
  for (HWND row : {translator_label_, translator_})
    ShowWindow(row, texts.translator_shown ? SW_SHOWNA : SW_HIDE);
  SetText(ok_, texts.ok, code_page);
  // Last, because the link's font depends on font_ and hovered_link_font_ set above.
  ShowLinkFont();
}

void AboutDialog::ShowLinkFont() {
  HWND link = home_page_.handle();
  // The underlined font only while hovered and only if it could be created; otherwise the plain
  // font_.
  HGDIOBJ font = home_page_.hovered() && hovered_link_font_ ? hovered_link_font_.get() : font_.get();
  SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SetLabelFittingText(link, WideFromBytes(presenter_.data().home_page_caption, CP_ACP),
                      static_cast<HFONT>(font));
}

// The edition, looked up anew for this showing, is shown with the language's texts.
void AboutDialog::Run() {
  ShowTexts();
  ShowModal(ok_);
}

void AboutDialog::OnCommand(int id, int code, HWND) {
  if (id == about_dialog_id::kHomePage && code == STN_CLICKED) presenter_.HomePageClicked();
}

HBRUSH AboutDialog::OnLabelColor(HDC dc, HWND label) {
  if (label == title_) {
    SetTextColor(dc, kTitleColor);
  } else if (label == home_page_.handle()) {
    SetTextColor(dc, home_page_.hovered() ? kHoveredLinkColor : GetSysColor(COLOR_WINDOWTEXT));
  } else {
    return nullptr;
  }
  // The title and link draw on the button-face colour so they blend with the dialog.
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}
