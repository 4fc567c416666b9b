#pragma once

#include <string>

#include "common/insert_request.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"

// What the typed address becomes: the address a forwarding page sends the browser to,
// or a "file://" address that the button opens itself.
struct WebAddress {
  std::string address;
  bool needs_page = true;
};

// Letter case is ignored. "file://" addresses are taken as typed, with no page;
// "http://" and "https://" addresses go to a page unchanged; anything else, and an
// address too short to be more than its scheme, gets "http://" in front, before any
// spaces it starts with.
WebAddress DecideWebAddress(const std::string& typed);

// The nine lines of the page that forwards to `address` after 0.1 seconds, each ended
// by CR LF, in the system code page.
std::string ForwardingPage(const std::string& address);

// Writes the next free "Browser###.htm" (unless the address is a "file://" one) and
// the template "Browser", then fills in `staged`; on a stop `staged` must be thrown away.
OkResult Prepare(const WebPagePage& page, Preparation& prep, TInsertRequest& staged);
