#pragma once

// What the whole program knows of each kind of media, read from the one list of
// them, common/insert_kinds.def. A kind's page, its preparation and its insertion are
// code of their own; the switches over InsertKind that choose them have no default, so
// a new row does not compile until each has its case.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "common/insert_request.h"
#include "common/language_keys.h"

struct InsertKindRow {
  InsertKind kind;
  const char* name;          // the tool's name for it, InsertKind's spelling
  const char* design_entry;  // the page list's entry until the language is applied
  LanguageKey page_entry;
  LanguageKey heading;
  // The player template's name; with player_styles, the stem of the numbered templates
  // player01 ... up to the count. Empty when the kind's control needs no player.
  const char* player;
  int player_styles;
  const char* page_icon;  // art/pages/<page_icon>.svg, drawn into the page list
};

inline constexpr InsertKindRow kInsertKinds[] = {
#define VANTORELLE_KIND(number, name, entry, entry_key, heading_key, player, styles, icon) \
  {name, #name, entry, {"Object", entry_key}, {"Object", heading_key}, player, styles, icon},
#include "common/insert_kinds.def"
#undef VANTORELLE_KIND
};

inline constexpr int kInsertKindCount = static_cast<int>(std::size(kInsertKinds));

// The page list's order is the record's: a kind's page index is its number less one,
// which the window, the tool and the add-in all count on.
constexpr bool KindsNumberedInOrder() {
  for (int index = 0; index < kInsertKindCount; ++index)
    if (kInsertKinds[index].kind != index + 1) return false;
  return true;
}
static_assert(KindsNumberedInOrder(), "insert_kinds.def: the kinds are numbered 1, 2, ... in order");

// The row of a record's Kind; nullptr for a number that no kind has, None among them.
constexpr const InsertKindRow* FindInsertKind(int32_t kind) {
  return kind >= 1 && kind <= kInsertKindCount ? &kInsertKinds[kind - 1] : nullptr;
}

// The row of a kind the code names.
constexpr const InsertKindRow& KindRow(InsertKind kind) { return kInsertKinds[kind - 1]; }
