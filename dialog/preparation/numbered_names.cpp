/*
 * Builds three-digit numbered names and picks the lowest number whose name is free in a folder,
 * trying 1 to 999 in order.
 */
#include "dialog/preparation/numbered_names.h"

#include <algorithm>

#include "common/ports/file_system.h"
#include "dialog/preparation/preparation_messages.h"

std::string NumberedName(const NumberedSeries& series, int number) {
  std::string digits = std::to_string(number);
  // Pads to three digits: 7 gives "007", 42 gives "042", and 100 or more gets no zeros.
  digits.insert(0, 3 - std::min<std::size_t>(3, digits.size()), '0');
  return series.stem + digits + series.suffix;
}

std::optional<std::string> FirstFreeName(FileSystem& files, const std::string& folder,
                                         const NumberedSeries& series) {
  for (int number = 1; number <= kLastNumber; ++number) {
    std::string name = NumberedName(series, number);
    const std::string path = folder + name;
    // A folder of that name blocks it as surely as a file does.
    if (!files.FileExists(path) && !files.DirectoryExists(path)) return name;
  }
  return std::nullopt;
}

OkResult ChooseNumberedName(Preparation& prep, const NumberedSeries& series, std::string* name) {
  std::optional<std::string> free = FirstFreeName(prep.files, prep.folder, series);
  // The message shows the series' first name, such as "Images001".
  if (!free) return TellNamesTaken(prep, NumberedName(series, 1));
  *name = std::move(*free);
  return Prepared();
}
