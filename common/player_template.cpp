/*
 * Spells player template names from the kind table's rows, and matches movie file names back to
 * the row whose template they are.
 */
#include "common/player_template.h"

#include "common/ascii.h"
#include "common/insert_kinds.h"

namespace {

constexpr char kMovieExtension[] = ".swf";

std::string Numbered(const char* stem, int style) {
  // Style 5 becomes "05"; style 12 stays "12".
  return stem + std::string(style <= 9 ? "0" : "") + std::to_string(style);
}

bool IsPlayerOf(const InsertKindRow& row, const std::string& file_name) {
  if (row.player_styles == 0)
    return EqualsIgnoringAsciiCase(file_name, std::string(row.player) + kMovieExtension);
  // A numbered kind matches any style from 1 to player_styles.
  for (int style = 1; style <= row.player_styles; ++style)
    if (EqualsIgnoringAsciiCase(file_name, Numbered(row.player, style) + kMovieExtension))
      return true;
  return false;
}

}  // namespace

std::string PlayerTemplate(InsertKind kind, int style) {
  const InsertKindRow& row = KindRow(kind);
  return row.player_styles > 0 ? Numbered(row.player, style) : row.player;
}

InsertKind KindOfPlayerFile(const std::string& file_name) {
  for (const InsertKindRow& row : kInsertKinds)
    if (*row.player && IsPlayerOf(row, file_name)) return row.kind;
  return None;
}
