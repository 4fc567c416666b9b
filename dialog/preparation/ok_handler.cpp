#include "dialog/preparation/ok_handler.h"

#include "dialog/preparation/album.h"
#include "dialog/preparation/player_kinds.h"
#include "dialog/preparation/scrolling_text.h"
#include "dialog/preparation/web_page.h"

OkResult PressOk(const ActivePage& page, Preparation& prep, TInsertRequest& request) {
  request.Confirmed = 1;
  // The kind fills a copy, so that nothing of a press that stops reaches the request.
  TInsertRequest staged = request;
  OkResult result =
      std::visit([&](const auto& values) { return Prepare(values, prep, staged); }, page);
  if (result.ok()) request = staged;
  return result;
}
