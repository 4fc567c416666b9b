/*
 * Prepares a scrolling-text object in steps. It picks a free numbered text file name, plans the
 * template, and checks the player path and the font against their fields. Only then does it write
 * the memo as UTF-8 and extract the template, and last it fills the request.
 */
#include "dialog/preparation/scrolling_text.h"

#include "dialog/preparation/generated_file.h"
#include "dialog/preparation/numbered_names.h"
#include "dialog/preparation/preparation_messages.h"
#include "dialog/preparation/request_fields.h"
#include "dialog/preparation/template_extraction.h"

uint32_t TemplateTextColor(uint32_t color_box_value) {
  const uint32_t red = color_box_value & 0xFF;
  const uint32_t green = (color_box_value >> 8) & 0xFF;
  const uint32_t blue = (color_box_value >> 16) & 0xFF;
  // Example: a box value of 0x00332211 (red 0x11, green 0x22, blue 0x33) becomes 0x00112233.
  return red << 16 | green << 8 | blue;
}

std::string ScrollingTextFileText(const std::string& memo_text) { return memo_text + "\r\n"; }

OkResult Prepare(const ScrollingTextPage& page, Preparation& prep, TInsertRequest& staged) {
  std::string name;
  TemplateExtraction player;
  RETURN_IF_STOPPED(ChooseNumberedName(prep, kTextFiles, &name));
  RETURN_IF_STOPPED(PlanTemplate(prep, PlayerTemplate(ScrollingText), &player));
  RETURN_IF_STOPPED(RequireFits(prep, player.path, kPathFieldSize));
  // The font is checked with the player path, before the text file is written, so a name that does
  // not fit leaves the folder untouched.
  if (!FitsField(page.font, kFontNameFieldSize)) return TellFontNameTooLong(prep, page.font);
  RETURN_IF_STOPPED(WriteGeneratedFile(prep, prep.folder + name,
                                       Utf8WithBom(prep, ScrollingTextFileText(page.text),
                                                   page.text_code_page)));
  RETURN_IF_STOPPED(ExtractTemplate(prep, player));
  staged.Kind = ScrollingText;
  SetField(staged.MediaPath, name);
  SetField(staged.PlayerPath, player.path);
  SetField(staged.FontName, page.font);
  staged.Bold = page.bold ? 1 : 0;
  staged.Italic = page.italic ? 1 : 0;
  staged.FontSize = page.size;
  staged.Leading = page.leading;
  staged.TextColor = TemplateTextColor(page.color);
  return Prepared();
}
