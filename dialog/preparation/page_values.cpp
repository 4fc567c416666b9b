/*
 * Starts from the zeroed request and copies in the pages' defaults: font size 12, leading 8, the
 * default text colour, transition 0 and interval 5.
 */
#include "dialog/preparation/page_values.h"

TInsertRequest ResetRequest() {
  const ScrollingTextPage text;
  const AlbumPage album;
  TInsertRequest request = ZeroedRequest();
  request.FontSize = text.size;
  request.Leading = text.leading;
  request.TextColor = text.color;
  request.Transition = album.transition;
  request.Interval = album.interval;
  return request;
}
