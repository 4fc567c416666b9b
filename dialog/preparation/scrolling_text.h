#pragma once

#include <cstdint>
#include <string>

#include "common/insert_request.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"

// The colour box's value (red in the lowest byte, then green, then blue; the top byte
// a marker) as the scrolling-text template takes it, 0x00RRGGBB. The marker of a
// system colour is dropped with the rest of the top byte, so its index becomes red.
uint32_t TemplateTextColor(uint32_t color_box_value);

// The text file's text before its conversion: the memo's whole text and a line break,
// so the file always ends with CR LF.
std::string ScrollingTextFileText(const std::string& memo_text);

// Writes the next free "Text###.txt" in the presentation folder and the template
// "Scrolling", then fills in `staged`; on a stop `staged` must be thrown away.
OkResult Prepare(const ScrollingTextPage& page, Preparation& prep, TInsertRequest& staged);
