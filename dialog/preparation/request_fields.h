#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "dialog/preparation/preparation.h"

// True when `text` and the zero that ends it fit a field of `field_size` bytes.
inline bool FitsField(const std::string& text, std::size_t field_size) {
  return text.size() < field_size;
}

// Refuses with "String007" when `text` does not fit its field. Every value is checked
// before the first file is written, so that a refusal leaves the folder as it was.
OkResult RequireFits(Preparation& prep, const std::string& text, std::size_t field_size);

// The text in the field, the rest of the field zero. A text that does not fit leaves
// the field unchanged and gives false: nothing is ever written past a field.
template <std::size_t N>
bool SetField(char (&field)[N], const std::string& text) {
  if (!FitsField(text, N)) return false;
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
  return true;
}
