/*
 * Builds the clocks' page as an icon-view list of the clock previews. It shows the page's label
 * and selection from the presenter's data, and passes a change of selection back to the presenter
 * as the chosen clock.
 */
#include "dialog/win32/clock_page.h"

#include <commctrl.h>

#include <string>

#include "dialog/win32/artwork.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/list_view.h"

void ClockPageView::CreateControls() {
  label_ = Label(16, 40);
  clocks_ = Add({WC_LISTVIEWW,
                 WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                     LVS_SHAREIMAGELISTS,
                 23, 72, 330, 288, control_id::kClocks});
  // LVS_SHAREIMAGELISTS keeps the list view from destroying this image list, so previews_ holds it
  // and frees it.
  previews_.reset(LoadArtworkImageList(VANTORELLE_FIRST_CLOCK_PREVIEW, kClockCount, 50, 50));
  ListView_SetImageList(clocks_, previews_.get(), LVSIL_NORMAL);
  // The caption is one more than the index, so clock 0 reads "1" and the last of 24 reads "24".
  for (int clock = 0; clock < kClockCount; ++clock)
    InsertListViewEntry(clocks_, clock, std::to_wstring(clock + 1), clock);
}

void ClockPageView::ShowOwnTexts(const MainWindowTexts& texts) { SetLabel(label_, texts.clock_style); }

void ClockPageView::ShowOwnValues(const MainWindowData& data) {
  SelectListViewEntry(clocks_, data.clock.selected_clock);
}

bool ClockPageView::OnNotify(const NMHDR& header) {
  if (!IsSelectionChange(header, control_id::kClocks)) return false;
  presenter().EntryChosen(ChoiceList::kClock, SelectedListViewEntry(clocks_));
  return true;
}
