#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "addin/slide_insertion.h"

// Turns an ANSI text into the UTF-8 that JSON holds.
using ToJsonText = std::function<std::string(const std::string&)>;

// Runs the slide object insertion of a confirmed request against the in-memory Office
// model, whose presentation is a file in `folder`: the SWF headers are read from disk,
// but the save and the clock movie's deletion are only noted. Returns what was done,
// as {"class", "left", "top", "created": [w, h], "properties": {name: value, in the
// order set}, "size": [w, h] as left, in points, "saved", "deleted": [paths]}, or null
// when nothing was inserted. The insertion's messages go to `prompt`.
nlohmann::ordered_json DryRunInsertion(const TInsertRequest& request, FileSystem& files,
                                       RandomSource& random, Prompt& prompt,
                                       const LanguageReader& language, unsigned code_page,
                                       const ToJsonText& text);
