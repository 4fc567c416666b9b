#pragma once

// The record that the add-in owns and the dialog library fills in during ShowForm.
// Both DLLs are built from this one declaration; its layout is part of the contract
// between them, so every offset is pinned below.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// The kinds by their numbers in the record; the rows of common/insert_kinds.def.
enum InsertKind : int32_t {
  None = 0,
#define VANTORELLE_KIND(number, name, ...) name = number,
#include "common/insert_kinds.def"
#undef VANTORELLE_KIND
};

constexpr std::size_t kPathFieldSize = 260;
constexpr std::size_t kFontNameFieldSize = 64;

struct TInsertRequest {
  int32_t Kind;
  char MediaPath[kPathFieldSize];
  char PlayerPath[kPathFieldSize];
  char MusicPath[kPathFieldSize];
  uint8_t Embed;
  char FontName[kFontNameFieldSize];
  uint8_t Bold;
  uint8_t Italic;
  int32_t FontSize;
  int32_t Leading;
  uint32_t TextColor;  // 0x00RRGGBB
  int32_t Transition;
  int32_t Interval;
  uint8_t MusicLoop;
  uint8_t PhotoLoop;
  uint8_t Confirmed;
};

static_assert(offsetof(TInsertRequest, Kind) == 0);
static_assert(offsetof(TInsertRequest, MediaPath) == 4);
static_assert(offsetof(TInsertRequest, PlayerPath) == 264);
static_assert(offsetof(TInsertRequest, MusicPath) == 524);
static_assert(offsetof(TInsertRequest, Embed) == 784);
static_assert(offsetof(TInsertRequest, FontName) == 785);
static_assert(offsetof(TInsertRequest, Bold) == 849);
static_assert(offsetof(TInsertRequest, Italic) == 850);
static_assert(offsetof(TInsertRequest, FontSize) == 852);
static_assert(offsetof(TInsertRequest, Leading) == 856);
static_assert(offsetof(TInsertRequest, TextColor) == 860);
static_assert(offsetof(TInsertRequest, Transition) == 864);
static_assert(offsetof(TInsertRequest, Interval) == 868);
static_assert(offsetof(TInsertRequest, MusicLoop) == 872);
static_assert(offsetof(TInsertRequest, PhotoLoop) == 873);
static_assert(offsetof(TInsertRequest, Confirmed) == 874);
static_assert(sizeof(TInsertRequest) == 876);

// Kind names as the command-line tool and JSON output spell them: "None" for None, a
// kind's own name (common/insert_kinds.def), nullptr for a number no kind has.
const char* InsertKindName(int32_t kind);

// Every field zero: the request the add-in hands to the dialog, which inserts nothing.
TInsertRequest ZeroedRequest();

// A field's text up to its first zero. The record crosses a library boundary, so a
// field without one is read to its end and never past it.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  const void* end = std::memchr(field, '\0', N);
  return std::string(field, end ? static_cast<const char*>(end) - field : N);
}
