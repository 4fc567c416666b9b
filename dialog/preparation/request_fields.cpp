/*
 * A text that fits lets the press go on; one that does not shows the too-long message, which names
 * the text.
 */
#include "dialog/preparation/request_fields.h"

#include "dialog/preparation/preparation_messages.h"

OkResult RequireFits(Preparation& prep, const std::string& text, std::size_t field_size) {
  if (FitsField(text, field_size)) return Prepared();
  return TellTooLong(prep, text);
}
