/*
 * Builds and runs the Language dialog from a presenter's data. Create makes the controls once, and
 * every Run first shows the presenter's texts and list anew before going modal. Each text arrives
 * as bytes and is widened with the code page of the language's font, while each language name uses
 * its own entry's code page. The translate label is a LinkLabel: hovering swaps it between a plain
 * and an underlined font, and the dialog paints it blue.
 */
#include "dialog/win32/language_dialog.h"

#include <utility>

#include "dialog/win32/controls.h"
#include "dialog/win32/dialog_control_ids.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr int kClientWidth = 277;
constexpr int kClientHeight = 130;
constexpr int kDropDownHeight = 200;  // with its list open

// The link keeps a face and size of its own whatever the language, but takes the
// language's character set, so that the system draws its text with a font that has
// the language's letters where the face has none.
WindowFont LinkFont(const WindowFont& language) { return WindowFont{"Tahoma", 8, language.charset}; }
constexpr COLORREF kLinkColor = RGB(0, 0, 255);

}  // namespace

LanguageDialog::LanguageDialog(LanguageDialogPresenter& presenter) : presenter_(presenter) {}

void LanguageDialog::Create(HWND owner) {
  CreateDialogWindow(kLanguageDialogClass, kClientWidth, kClientHeight, owner);
  HWND window = handle();
  // Created in the tab order: the list, OK, Cancel.
  label_ = CreateControl(window, {WC_STATICW, SS_LEFT | SS_NOPREFIX, 32, 24, 1, 13,
                                  language_dialog_id::kLanguageLabel});
  languages_ = CreateControl(window, {WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                                      89, 21, 145, kDropDownHeight, language_dialog_id::kLanguages});
  HWND translate = CreateControl(window, {WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 32, 51,
                                          1, 13, language_dialog_id::kTranslate});
  ok_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 92, 75, 25, IDOK});
  cancel_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 152, 92, 75, 25, IDCANCEL});
  CreateControl(window, {WC_STATICW, SS_ETCHEDHORZ, 8, 80, 261, 2, -1});
  // Each hover change resets the link's font and text.
  translate_.Attach(translate, [this](bool) { ShowLinkFont(); });
  // Shown here as well, so the controls have text and fonts before the first Run.
  ShowTexts();
}

void LanguageDialog::ShowTexts() {
  const LanguageDialogData& data = presenter_.data();
  const unsigned code_page = TextCodePage(data.font);
  // The children's font is replaced only when the new one is made, so a failed creation keeps the
  // font in use.
  if (unique_gdi_object created{CreateWindowFont(data.font)}) {
    SetFontOnChildren(handle(), static_cast<HFONT>(created.get()));
    font_ = std::move(created);
  }
  // Both link fonts are made again each time, since their character set follows the language.
  link_font_.reset(CreateWindowFont(LinkFont(data.font)));
  hovered_link_font_.reset(CreateWindowFont(LinkFont(data.font), /*underlined=*/true));
  ShowLinkFont();
  SetWindowTextW(handle(), WideFromBytes(data.texts.caption, code_page).c_str());
  SetLabelFittingText(label_, WideFromBytes(data.texts.language, code_page),
                      static_cast<HFONT>(font_.get()));
  SetWindowTextW(ok_, WideFromBytes(data.texts.ok, code_page).c_str());
  SetWindowTextW(cancel_, WideFromBytes(data.texts.cancel, code_page).c_str());
}

void LanguageDialog::ShowLinkFont() {
  HWND link = translate_.handle();
  HGDIOBJ font = translate_.hovered() ? hovered_link_font_.get() : link_font_.get();
  // TRUE redraws the label with the font at once.
  SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const LanguageDialogData& data = presenter_.data();
  // The text is set again and measured with the same font that now draws it, since the underlined
  // font may need a different width.
  SetLabelFittingText(link, WideFromBytes(data.texts.translate, TextCodePage(data.font)),
                      static_cast<HFONT>(font));
}

// Each name in its own file's code page: the list holds every language's own script,
// whatever the language in use.
void LanguageDialog::ShowLanguages() {
  const LanguageDialogData& data = presenter_.data();
  // Emptied first, so each Run lists every language only once.
  SendMessageW(languages_, CB_RESETCONTENT, 0, 0);
  for (const LanguageEntry& entry : data.languages) {
    const std::wstring name = WideFromBytes(entry.name, entry.code_page);
    SendMessageW(languages_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  // A selected value of -1 leaves the list with no choice.
  SendMessageW(languages_, CB_SETCURSEL, data.selected, 0);
}

bool LanguageDialog::Run() {
  ShowTexts();
  ShowLanguages();
  return ShowModal(languages_) == IDOK;
}

void LanguageDialog::OnCommand(int id, int code, HWND control) {
  if (id == language_dialog_id::kLanguages && code == CBN_SELCHANGE) {
    // The index is the position in data.languages, since the list was filled in that order.
    presenter_.EntryChosen(static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
  } else if (id == language_dialog_id::kTranslate && code == STN_CLICKED) {
    presenter_.TranslateClicked();
  }
}

// Other labels get nullptr. The link is drawn blue on the button face, and the brush is a system
// one that needs no deleting.
HBRUSH LanguageDialog::OnLabelColor(HDC dc, HWND label) {
  if (label != translate_.handle()) return nullptr;
  SetTextColor(dc, kLinkColor);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}
