/*
 * Converts between UTF-8 and the system's wide text. IsStrictUtf8 holds the rules for a valid
 * sequence; NextPoint uses it on one sequence at a time, so WideFromUtf8 never decodes what the
 * check would reject.
 */
#include "common/utf8.h"

namespace {

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 start only overlong two-byte forms, and 0xF5 or above would pass U+10FFFF.
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

}  // namespace

void AppendUtf8(uint32_t point, std::string* out) {
  const int length = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
  static const unsigned char kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
  if (length == 1) {
    *out += static_cast<char>(point);
    return;
  }
  *out += static_cast<char>(kLeadMark[length] | (point >> (6 * (length - 1))));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
    *out += static_cast<char>(0x80 | ((point >> shift) & 0x3F));
}

bool IsStrictUtf8(const std::string& bytes) {
  static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t at = 0; at < bytes.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(bytes[at]));
    if (length == 0 || at + length > bytes.size()) return false;
    // The lead byte's payload mask: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    uint32_t point = static_cast<unsigned char>(bytes[at]) & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[at + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates (ED A0 80 is U+D800)
    // and points above U+10FFFF (F4 90 80 80).
    if (length > 1 &&
        (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF))
      return false;
    at += length;
  }
  return true;
}

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The code point at `*at` of `bytes`, moving past it; a broken sequence gives the
// replacement and moves by one byte.
uint32_t NextPoint(const std::string& bytes, std::size_t* at) {
  // Precondition: *at < bytes.size().
  const int length = SequenceLength(static_cast<unsigned char>(bytes[*at]));
  const std::string one = bytes.substr(*at, length > 0 ? length : 1);
  // Example: E2 82 41 gives U+FFFD for E2, U+FFFD again for 82 (no lead byte), then 'A'; a
  // sequence cut short by the end of the text gives U+FFFD as well.
  if (length == 0 || one.size() != static_cast<std::size_t>(length) || !IsStrictUtf8(one)) {
    ++*at;
    return kReplacement;
  }
  *at += length;
  if (length == 1) return static_cast<unsigned char>(one[0]);
  uint32_t point = static_cast<unsigned char>(one[0]) & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) point = (point << 6) | (one[k] & 0x3F);
  return point;
}

void AppendWide(uint32_t point, std::wstring* out) {
  // Example: U+1F600 becomes 0xD83D then 0xDE00 where wchar_t has 16 bits.
  if (sizeof(wchar_t) == 2 && point >= 0x10000) {
    point -= 0x10000;
    *out += static_cast<wchar_t>(0xD800 + (point >> 10));
    *out += static_cast<wchar_t>(0xDC00 + (point & 0x3FF));
    return;
  }
  *out += static_cast<wchar_t>(point);
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::wstring WideFromUtf8(const std::string& utf8) {
  std::wstring wide;
  for (std::size_t at = 0; at < utf8.size();) AppendWide(NextPoint(utf8, &at), &wide);
  return wide;
}

std::string Utf8FromWide(const std::wstring& wide) {
  std::string utf8;
  for (std::size_t at = 0; at < wide.size(); ++at) {
    uint32_t point = static_cast<uint32_t>(wide[at]);
    // Pairs are joined only where wchar_t has 16 bits; with 32 bits any surrogate unit becomes
    // U+FFFD.
    if (sizeof(wchar_t) == 2 && IsHighSurrogate(point) && at + 1 < wide.size() &&
        IsLowSurrogate(static_cast<uint32_t>(wide[at + 1]))) {
      point = 0x10000 + ((point - 0xD800) << 10) + (static_cast<uint32_t>(wide[++at]) - 0xDC00);
    } else if (IsHighSurrogate(point) || IsLowSurrogate(point) || point > 0x10FFFF) {
      point = kReplacement;
    }
    AppendUtf8(point, &utf8);
  }
  return utf8;
}
