/*
 * Shows the web page's page: one labelled box for the URL, filled in the system code page. Each
 * edit in that box sends the box's text to the presenter.
 */
#include "dialog/win32/web_page_view.h"

#include "dialog/win32/control_ids.h"
#include "dialog/win32/control_text.h"

void WebPageView::CreateControls() {
  label_ = Label(16, 88);
  url_ = Add(Edit(control_id::kUrl, 38, 107, 299));
}

void WebPageView::ShowOwnTexts(const MainWindowTexts& texts) { SetLabel(label_, texts.url); }

void WebPageView::ShowOwnValues(const MainWindowData& data) { SetText(url_, data.web.url, GetACP()); }

void WebPageView::OnCommand(int id, int code, HWND control) {
  if (id == control_id::kUrl && code == EN_CHANGE)
    presenter().TextChanged(TextBox::kUrl, TextOf(control));
}
