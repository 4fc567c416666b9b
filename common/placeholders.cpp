/*
 * Fills the markers with values. Both markers are found in the original text once, and Fill then
 * copies the text around the found slots in order. Because nothing is searched again, a value that
 * holds a marker stays as written.
 */
#include "common/placeholders.h"

#include <string>

namespace {

// position is npos when the marker is absent; value is then never read.
struct Slot {
  std::size_t position;
  std::string_view placeholder;
  const std::string* value;
};

bool Found(const Slot& slot) { return slot.position != std::string::npos; }

// Both slots must be in text order when found. For "a[xxx]b" with "Q", the result is "a", then
// "Q", then "b".
std::string Fill(const std::string& text, Slot earlier, Slot later) {
  std::string result;
  std::size_t copied = 0;
  for (const Slot& slot : {earlier, later}) {
    if (!Found(slot)) continue;
    result.append(text, copied, slot.position - copied);
    result += *slot.value;
    copied = slot.position + slot.placeholder.size();
  }
  result.append(text, copied, std::string::npos);
  return result;
}

Slot Locate(const std::string& text, std::string_view placeholder, const std::string& value) {
  return {text.find(placeholder), placeholder, &value};
}

}  // namespace

std::string FillPlaceholders(const std::string& text, const std::string& xxx) {
  return Fill(text, Locate(text, kPlaceholderXxx, xxx), Slot{std::string::npos, {}, nullptr});
}

std::string FillPlaceholders(const std::string& text, const std::string& xxx,
                          const std::string& yyy) {
  Slot x = Locate(text, kPlaceholderXxx, xxx);
  Slot y = Locate(text, kPlaceholderYyy, yyy);
  // The two markers cannot overlap ("]" is not "["), so filling them in text order
  // gives what replacing "[xxx]" first and "[yyy]" second gives.
  if (Found(x) && Found(y) && y.position < x.position) return Fill(text, y, x);
  return Fill(text, x, y);
}
