#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The inputs of `vantorelle prepare` as given on the command line. An input that was
// not given stays empty, so that the page keeps the value of the window's reset.
struct PrepareOptions {
  std::string folder;
  std::string kind;
  std::optional<std::string> file;
  bool embed = false;
  std::optional<int> style;  // 1-based, as the player or clock is numbered
  std::optional<std::string> text;
  std::optional<std::string> text_file;
  std::optional<std::string> font;
  bool bold = false;
  bool italic = false;
  std::optional<int> size;
  std::optional<int> leading;
  std::optional<std::string> color;  // RRGGBB
  std::vector<std::string> pictures;
  std::optional<std::string> music;
  std::optional<int> transition;
  std::optional<int> interval;
  bool music_loop = false;
  bool photo_loop = false;
  std::optional<std::string> url;
  bool json = false;
  bool insert_plan = false;
};
