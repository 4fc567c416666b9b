/*
 * Builds the scrolling text page: a multiline text box, drop-downs for font, size, leading and
 * colour, and bold and italic checks. CreateControls makes the controls and fills the fixed lists,
 * so ShowOwnValues can later pick entries by index. ShowOwnValues rebuilds the font list from the
 * data each time it runs. OnCommand turns edits, checks and choices into the presenter's calls.
 * OnDrawItem draws the colour entries. A colour's index is its place in NamedColors throughout: in
 * the list, in ColorIndex, in the chosen entry and in the drawn item.
 */
#include "dialog/win32/scrolling_text_page.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "dialog/win32/control_ids.h"
#include "dialog/win32/control_text.h"
#include "dialog/win32/named_colors.h"
#include "platform/win32/wide_text.h"

namespace {

namespace id = control_id;

constexpr int kColorEntryHeight = 16;  // the box is 22 high, as the design's

// ResolvedColor takes this to find the current value of a named system colour.
uint32_t SystemColor(int index) { return GetSysColor(index); }

// Looks at each named colour that is not a system colour, and the last match wins. A colour with
// no match selects the white entry.
int ColorIndex(uint32_t color) {
  int index = WhiteColorIndex();
  for (std::size_t i = 0; i < NamedColors().size(); ++i)
    if (!NamedColors()[i].is_system_color && NamedColors()[i].value == color)
      index = static_cast<int>(i);
  return index;
}

}  // namespace

// The x and y values are places in the page's own client area.
void ScrollingTextPageView::CreateControls() {
  text_label_ = Label(16, 40);
  font_label_ = Label(23, 288);
  size_label_ = Label(23, 328);
  leading_label_ = Label(199, 328);
  color_label_ = Label(23, 366);
  // Created in the page's tab order, which is not the order of their places.
  text_ = Add({WC_EDITW,
               WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
               38, 59, 339, 206, id::kScrollingText});
  // Each colour is drawn as a swatch beside its name; the names stay the entries' texts,
  // so screen readers and UI automation read them.
  ControlArgs color_box = DropDown(id::kTextColor, 81, 362, 95);
  color_box.style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
  colors_ = Add(color_box);
  // The -1 sets the height of the selection field. The 0 sets the height of the list entries,
  // which all share one height in a fixed owner-drawn list.
  SendMessageW(colors_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), kColorEntryHeight);
  SendMessageW(colors_, CB_SETITEMHEIGHT, 0, kColorEntryHeight);
  fonts_ = Add(DropDown(id::kScrollingFont, 71, 285, 146));
  sizes_ = Add(DropDown(id::kScrollingSize, 71, 325, 54));
  leadings_ = Add(DropDown(id::kScrollingLeading, 246, 325, 55));
  bold_ = Add(Check(id::kBold, 240, 287, 57));
  italic_ = Add(Check(id::kItalic, 303, 287, 57));
  // The lists must be filled before ShowOwnValues selects in them.
  FillLists();
}

void ScrollingTextPageView::FillLists() {
  // Sizes and leadings share the texts 1 to kSizeChoiceCount, so entry i stands for the value i +
  // 1.
  for (int value = 1; value <= kSizeChoiceCount; ++value) {
    const std::wstring text = std::to_wstring(value);
    SendMessageW(sizes_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(leadings_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // The colours are added in NamedColors order, so a list index is also an index into NamedColors.
  for (const NamedColor& color : NamedColors())
    SendMessageW(colors_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(color.name));
}

void ScrollingTextPageView::ShowOwnTexts(const MainWindowTexts& texts) {
  // Pairs each label with its text, so that one loop sizes every label.
  const std::pair<HWND, const std::string*> labels[] = {
      {text_label_, &texts.scrolling_text},     {font_label_, &texts.scrolling_font},
      {size_label_, &texts.scrolling_size},     {leading_label_, &texts.scrolling_leading},
      {color_label_, &texts.text_color}};
  for (const auto& [label, text] : labels) SetLabel(label, *text);
  SetCaption(bold_, texts.bold);
  SetCaption(italic_, texts.italic);
}

void ScrollingTextPageView::ShowOwnValues(const MainWindowData& data) {
  const ScrollingTextPage& page = data.text;
  // A code page of 0 in the data stands for the system ANSI code page.
  SetText(text_, page.text, page.text_code_page ? page.text_code_page : GetACP());
  ShowFonts(data);
  SetCheck(bold_, page.bold);
  SetCheck(italic_, page.italic);
  // The entry's index is the value minus 1: a size of 12 selects index 11.
  SendMessageW(sizes_, CB_SETCURSEL, page.size - 1, 0);
  SendMessageW(leadings_, CB_SETCURSEL, page.leading - 1, 0);
  SendMessageW(colors_, CB_SETCURSEL, ColorIndex(page.color), 0);
}

// Selects the first font whose bytes match the data's font exactly. With no match, the selection
// stays at -1, which leaves the list with nothing selected.
void ScrollingTextPageView::ShowFonts(const MainWindowData& data) {
  SendMessageW(fonts_, CB_RESETCONTENT, 0, 0);
  int selected = -1;
  for (std::size_t i = 0; i < data.fonts.size(); ++i) {
    // Font names are kept as bytes in the system ANSI code page.
    const std::wstring name = WideFromBytes(data.fonts[i], GetACP());
    SendMessageW(fonts_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (data.fonts[i] == data.text.font && selected < 0) selected = static_cast<int>(i);
  }
  SendMessageW(fonts_, CB_SETCURSEL, selected, 0);
}

void ScrollingTextPageView::OnCommand(int id, int code, HWND control) {
  switch (id) {
    // The checks return here, so their notifications never reach the code for the lists below.
    case id::kBold: return presenter().CheckChanged(CheckBox::kBold, IsChecked(control));
    case id::kItalic: return presenter().CheckChanged(CheckBox::kItalic, IsChecked(control));
  }
  // The text file is UTF-8: the box's characters go there whatever the code page.
  if (id == id::kScrollingText && code == EN_CHANGE)
    presenter().TextChanged(TextBox::kScrollingText, BytesFromWide(WideTextOf(control), CP_UTF8));
  // OnEntryChosen ignores any id that is not one of its four lists.
  if (code == CBN_SELCHANGE) OnEntryChosen(id, control);
}

void ScrollingTextPageView::OnEntryChosen(int id, HWND list) {
  // CB_GETCURSEL gives -1 when nothing is selected. The font, size and leading lists pass that
  // value on to the presenter as it is.
  const int index = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  switch (id) {
    case id::kScrollingFont: return presenter().EntryChosen(ChoiceList::kFont, index);
    case id::kScrollingSize: return presenter().EntryChosen(ChoiceList::kFontSize, index);
    case id::kScrollingLeading: return presenter().EntryChosen(ChoiceList::kLeading, index);
    case id::kTextColor:
      // An index of -1, or any index past the colours, makes no call.
      if (index >= 0 && index < static_cast<int>(NamedColors().size()))
        presenter().ColorChosen(ResolvedColor(NamedColors()[index], SystemColor));
      return;
  }
}

void ScrollingTextPageView::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // An itemID of -1, which the list sends when it has no entries, becomes a very large UINT and
  // fails the bound check, so nothing is drawn.
  if (item.CtlID == id::kTextColor && item.itemID < static_cast<UINT>(NamedColors().size()))
    DrawColorEntry(item, NamedColors()[item.itemID]);
}
