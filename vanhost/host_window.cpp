/*
 * Shows the host's main window: a menu bar and a "Standard" toolbar rebuilt from the command-bar
 * model, an optional band under the toolbar, a painted slide with the recorded shapes, a read-only
 * listing of those shapes at the right, and a status bar. Refresh rebuilds menu, toolbar and
 * listing, then lays out and repaints; WM_COMMAND calls it after every click, since a click can
 * change what the models hold. Menu and toolbar commands map to model controls by adding
 * kFirstCommand to the control's id. PressToolbarButton and PressMenuItem send the WM_COMMAND a
 * user's click would, so scripted clicks take the same path through CommandBarsAutomation::Click.
 */
#include "vanhost/host_window.h"

#include <commctrl.h>

#include <cstdio>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/window_picture.h"

namespace {

constexpr wchar_t kClassName[] = L"VanhostWindow";
// E.g. control id 5 becomes command 1005; ControlOfCommand subtracts it again and rejects anything
// below 1000.
constexpr UINT kFirstCommand = 1000;  // a control's command: kFirstCommand + its id
constexpr int kListingWidth = 380;
// Three quarters of a pixel per point, so the 720 x 540 point slide paints as 540 x 405 pixels.
constexpr double kPixelsPerPoint = 0.75;
constexpr double kSlideWidth = 720;  // points, PowerPoint's 4:3 slide
constexpr double kSlideHeight = 540;

std::wstring Wide(const std::string& ansi) { return WideFromBytes(ansi, CP_ACP); }

// %g drops trailing zeros, so 72.0 shows as 72 and 0.5 as 0.5, with up to six significant digits.
std::wstring Number(float value) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%g", static_cast<double>(value));
  return text;
}

std::wstring ValueText(const RecordingOffice::PropertyValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? L"True" : L"False";
  return L"\"" + Wide(std::get<std::string>(value)) + L"\"";
}

// Every shape not deleted, in model order, whatever its place.
std::vector<const RecordingOffice::RecordedShape*> ShapesOnSlide(const RecordingOffice& office) {
  std::vector<const RecordingOffice::RecordedShape*> shapes;
  for (const auto& shape : office.shapes())
    if (!shape.deleted) shapes.push_back(&shape);
  return shapes;
}

// The shorter name a user knows the control by.
std::wstring ControlName(const std::string& class_name) {
  // Only these two class names get a friendlier name; any other shows as it is.
  if (class_name == "ShockwaveFlash.ShockwaveFlash.1") return L"Shockwave Flash Object";
  if (class_name == "WMPlayer.OCX.7") return L"Windows Media Player";
  return Wide(class_name);
}

}  // namespace

HostWindow::HostWindow(RecordingOffice& office, CommandBarsAutomation& bars,
                       std::wstring presentation)
    : office_(office), bars_(bars), presentation_(std::move(presentation)) {}

HostWindow::~HostWindow() {
  // The window and its toolbar go before the image list the toolbar was given.
  DestroyOwnWindow();
  if (faces_) ImageList_Destroy(faces_);
}

bool HostWindow::Create() {
  // COLOR_APPWORKSPACE + 1 is how Win32 takes a system colour as a class brush.
  RegisterWindowBaseClass(kClassName, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
  const std::wstring caption = L"vanhost - " + presentation_;
  HWND window = CreateOwnWindow(
      {kClassName, WS_OVERLAPPEDWINDOW, 0, {0, 0, 1000, 620}, nullptr, 0, caption.c_str()});
  if (!window) return false;
  toolbar_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                             WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST |
                                 TBSTYLE_TOOLTIPS | CCS_TOP,
                             0, 0, 0, 0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  // TB_BUTTONSTRUCTSIZE must come before any button is added; the mixed-buttons style shows text
  // only on buttons with BTNS_SHOWTEXT.
  SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(toolbar_, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
  status_ = CreateWindowExW(0, STATUSCLASSNAMEW, presentation_.c_str(), WS_CHILD | WS_VISIBLE,
                            0, 0, 0, 0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  listing_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0,
                             0, 0, 0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(listing_, WM_SETFONT,
               reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  // Fills the children once here; each later change comes through Refresh.
  Refresh();
  return true;
}

void HostWindow::Refresh() {
  // Before Create has made the window, Refresh does nothing.
  if (!handle()) return;
  BuildMenu();
  BuildToolbar();
  ShowListing();
  Layout();
  InvalidateRect(handle(), nullptr, TRUE);
}

void HostWindow::AddBand(HWND band, int height) {
  band_ = band;
  band_height_ = height;
  RECT frame = {};
  GetWindowRect(handle(), &frame);
  // The frame grows by the band's height, so the area below the bars keeps its size.
  SetWindowPos(handle(), nullptr, 0, 0, frame.right - frame.left,
               frame.bottom - frame.top + height, SWP_NOMOVE | SWP_NOZORDER);
  Layout();
}

void HostWindow::BuildMenu() {
  HMENU menu = CreateMenu();
  // Only visible top-level controls appear; one that is not a popup becomes a plain menu-bar
  // command.
  for (const auto& top : bars_.model().menu_bar()->controls) {
    if (!top->visible) continue;
    if (!top->is_popup()) {
      AppendMenuW(menu, MF_STRING, kFirstCommand + top->id, Wide(top->caption).c_str());
      continue;
    }
    HMENU popup = CreatePopupMenu();
    for (const auto& item : top->items) {
      if (!item->visible) continue;
      const std::wstring text = Wide(item->caption);
      MENUITEMINFOW info = {};
      info.cbSize = sizeof info;
      info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP;
      info.wID = kFirstCommand + item->id;
      info.dwTypeData = const_cast<wchar_t*>(text.c_str());
      info.fState = item->enabled ? MFS_ENABLED : MFS_DISABLED;
      info.hbmpItem = bars_.Face(item->id);
      InsertMenuItemW(popup, GetMenuItemCount(popup), TRUE, &info);
    }
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(top->caption).c_str());
  }
  // The old menu is destroyed only after the new one is set, so the window never holds a destroyed
  // menu.
  HMENU old = GetMenu(handle());
  SetMenu(handle(), menu);
  if (old) DestroyMenu(old);
  menu_ = menu;
}

void HostWindow::BuildToolbar() {
  // Deletes button 0 until the toolbar reports none left.
  while (SendMessageW(toolbar_, TB_DELETEBUTTON, 0, 0)) {
  }
  // A new image list each time, since faces can change between clicks; image indices restart at 0.
  if (faces_) ImageList_Destroy(faces_);
  faces_ = ImageList_Create(16, 16, ILC_COLOR24, 4, 4);
  SendMessageW(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(faces_));
  std::shared_ptr<CommandBarState> standard;
  for (const auto& bar : bars_.model().bars())
    if (bar->name == "Standard") standard = bar;
  const bool shown = standard && standard->visible;
  ShowWindow(toolbar_, shown ? SW_SHOW : SW_HIDE);
  if (!shown) return;
  // The bar's name first, as a caption that does nothing.
  std::vector<std::wstring> texts = {L"Standard:"};
  std::vector<TBBUTTON> buttons(1);
  buttons[0].iBitmap = I_IMAGENONE;
  buttons[0].fsStyle = BTNS_SHOWTEXT;
  for (const auto& control : standard->controls) {
    if (!control->visible) continue;
    TBBUTTON button = {};
    button.iBitmap = I_IMAGENONE;
    if (HBITMAP face = bars_.Face(control->id))
      button.iBitmap = ImageList_Add(faces_, face, nullptr);
    button.idCommand = kFirstCommand + control->id;
    button.fsState = control->enabled ? TBSTATE_ENABLED : 0;
    // Only a control whose style is 3 shows its caption beside its face.
    button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | (control->style == 3 ? BTNS_SHOWTEXT : 0);
    texts.push_back(Wide(control->caption));
    buttons.push_back(button);
  }
  // Set after both vectors stop growing, since a push_back can move the strings and leave earlier
  // pointers dangling; buttons[i] and texts[i] stay paired because each pushes once per button.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons[i].iString = reinterpret_cast<INT_PTR>(texts[i].c_str());
  SendMessageW(toolbar_, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
}

void HostWindow::ShowListing() {
  std::wstring text = L"Presentation: " + presentation_ + L"\r\nSaved " +
                      std::to_wstring(office_.saves()) + L" time(s)\r\n\r\nShapes on slide 1:\r\n";
  const auto shapes = ShapesOnSlide(office_);
  // An empty model still shows a line, so the listing is never just the header.
  if (shapes.empty()) text += L"  (none)\r\n";
  int number = 0;
  for (const auto* shape : shapes) {
    text += L"\r\n" + std::to_wstring(++number) + L". " + ControlName(shape->creation.class_name) +
            L" (" + Wide(shape->creation.class_name) + L")\r\n";
    text += L"    place " + Number(shape->creation.left) + L", " + Number(shape->creation.top) +
            L" pt; size " + Number(shape->width) + L" x " + Number(shape->height) + L" pt\r\n";
    for (const auto& [name, value] : shape->properties)
      text += L"    " + Wide(name) + L" = " + ValueText(value) + L"\r\n";
  }
  SetWindowTextW(listing_, text.c_str());
}

void HostWindow::Layout() {
  SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
  // The status bar sizes itself on WM_SIZE; its height is read back to find where the listing
  // ends.
  SendMessageW(status_, WM_SIZE, 0, 0);
  RECT client = {}, status = {};
  GetClientRect(handle(), &client);
  GetWindowRect(status_, &status);
  const int top = BarsHeight();
  // top already includes the band, so the band starts band_height_ above it, just under the
  // toolbar.
  if (band_) MoveWindow(band_, 0, top - band_height_, client.right, band_height_, TRUE);
  const int bottom = client.bottom - (status.bottom - status.top);
  // A fixed 380-pixel column at the right, 8 pixels in from the edge and the bars, ending 8 pixels
  // above the status bar.
  MoveWindow(listing_, client.right - kListingWidth - 8, top + 8, kListingWidth, bottom - top - 16,
             TRUE);
}

// The toolbar's height when it shows, and the band's under it.
int HostWindow::BarsHeight() const {
  RECT bar = {};
  // A hidden toolbar leaves the rectangle zeroed and counts as 0.
  if (IsWindowVisible(toolbar_)) GetWindowRect(toolbar_, &bar);
  return (bar.bottom - bar.top) + band_height_;
}

RECT HostWindow::SlideBox() const {
  const int left = 16;
  // The 28 pixels leave room for the "Slide 1" caption drawn above the box.
  const int top = BarsHeight() + 28;
  return {left, top, left + static_cast<int>(kSlideWidth * kPixelsPerPoint),
          top + static_cast<int>(kSlideHeight * kPixelsPerPoint)};
}

void HostWindow::PaintSlide(HDC dc) {
  const RECT slide = SlideBox();
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  RECT title = {slide.left, slide.top - 20, slide.right, slide.top - 2};
  // White, as the caption sits on the window's background rather than on the slide.
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, L"Slide 1", -1, &title, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  FillRect(dc, &slide, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &slide, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HBRUSH fill = CreateSolidBrush(RGB(205, 225, 250));
  HBRUSH border = CreateSolidBrush(RGB(40, 80, 160));
  SetTextColor(dc, RGB(0, 0, 0));
  // Clipping to the slide keeps shapes that run past its edge from drawing over the listing.
  HRGN clip = CreateRectRgnIndirect(&slide);
  SelectClipRgn(dc, clip);
  for (const auto* shape : ShapesOnSlide(office_)) {
    // Placed from the creation position but sized from the current size; e.g. a shape at left 72
    // pt sits 54 pixels into the slide.
    RECT box = {slide.left + static_cast<int>(shape->creation.left * kPixelsPerPoint),
                slide.top + static_cast<int>(shape->creation.top * kPixelsPerPoint), 0, 0};
    box.right = box.left + static_cast<int>(shape->width * kPixelsPerPoint);
    box.bottom = box.top + static_cast<int>(shape->height * kPixelsPerPoint);
    FillRect(dc, &box, fill);
    FrameRect(dc, &box, border);
    std::wstring text = ControlName(shape->creation.class_name) + L"\n" +
                        Number(shape->width) + L" x " + Number(shape->height) + L" pt";
    for (const auto& [name, value] : shape->properties)
      text += L"\n" + Wide(name) + L" = " + ValueText(value);
    RECT inner = {box.left + 4, box.top + 3, box.right - 3, box.bottom - 3};
    // DT_NOPREFIX keeps an & in a class name or value from becoming an underline.
    DrawTextW(dc, text.c_str(), -1, &inner, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  }
  // The clip leaves the DC before the region is deleted, and the brushes and font are freed or
  // restored, so each paint leaves no GDI object behind.
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  DeleteObject(fill);
  DeleteObject(border);
  SelectObject(dc, old_font);
}

const CommandBarControlState* HostWindow::ControlOfCommand(UINT command) const {
  if (command < kFirstCommand) return nullptr;
  return bars_.model().Find(static_cast<int>(command - kFirstCommand)).get();
}

bool HostWindow::PressToolbarButton() {
  for (const AddedControl& added : bars_.model().AddedControls()) {
    // Presses the first visible control the add-in added to Standard; false when there is none.
    if (added.bar != "Standard" || !added.control->visible) continue;
    const int command = kFirstCommand + added.control->id;
    // What the toolbar sends its parent when the user releases the button.
    SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                 reinterpret_cast<LPARAM>(toolbar_));
    return true;
  }
  return false;
}

bool HostWindow::PressMenuItem(std::size_t nth) {
  const auto& menus = bars_.model().menu_bar()->controls;
  // Searches the fourth top-level menu, counting only the visible items the add-in added; nth 1
  // picks the second such item.
  if (menus.size() < 4) return false;
  for (const auto& item : menus[3]->items) {
    if (!item->added || !item->visible) continue;
    if (nth > 0) {
      --nth;
      continue;
    }
    // What a menu sends when the user chooses an item.
    SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(kFirstCommand + item->id, 0), 0);
    return true;
  }
  return false;
}

bool HostWindow::SavePicture(const std::wstring& path) {
  // Repaints at once, children and frame included, so the picture shows the window after the last
  // click.
  RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                                              RDW_FRAME);
  return SaveWindowPicture(handle(), path);
}

void HostWindow::GiveTooltip(NMTTDISPINFOW& info) {
  // Static because the toolbar reads lpszText after this returns; it stays valid until the next
  // request.
  static std::wstring tooltip;
  const CommandBarControlState* control = ControlOfCommand(static_cast<UINT>(info.hdr.idFrom));
  tooltip = control ? Wide(control->tooltip) : L"";
  info.lpszText = const_cast<wchar_t*>(tooltip.c_str());
}

void HostWindow::ShowMenuItemTooltip(WPARAM w) {
  const CommandBarControlState* control =
      (HIWORD(w) & MF_POPUP) ? nullptr : ControlOfCommand(LOWORD(w));
  const std::wstring text = control ? Wide(control->tooltip) : presentation_;
  SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT HostWindow::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SIZE:
      // Until Create has made the toolbar, a resize only repaints.
      if (toolbar_) Layout();
      InvalidateRect(handle(), nullptr, TRUE);
      return 0;
    case WM_PAINT:
      return PaintWith([this](HDC dc) { PaintSlide(dc); });
    case WM_COMMAND:
      // Only commands that map to a model control are handled here; anything else goes to Default.
      if (ControlOfCommand(LOWORD(w))) {
        bars_.Click(static_cast<int>(LOWORD(w) - kFirstCommand));
        Refresh();
        return 0;
      }
      break;
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(l)->code != TTN_GETDISPINFOW) break;
      GiveTooltip(*reinterpret_cast<NMTTDISPINFOW*>(l));
      return 0;
    case WM_MENUSELECT:
      ShowMenuItemTooltip(w);
      return 0;
    case kRunClickMessage:
      // Runs the stored callback with its context from inside the message loop; with none set, the
      // message is ignored.
      if (run_click_) run_click_(run_click_context_);
      return 0;
    case WM_DESTROY:
      // Closing the window ends the thread's message loop.
      PostQuitMessage(0);
      return 0;
  }
  return Default(message, w, l);
}
