#pragma once

#include <optional>
#include <string>

#include "cli/prepare_options.h"
#include "common/insert_request.h"
#include "dialog/preparation/page_values.h"

// The kind named on the command line (an InsertKind name, in any case); None when it
// names no kind of common/insert_kinds.def.
InsertKind KindNamed(const std::string& name);

// The kinds' names for the help: "FlashMovie, FlvPlayer, ... or WebPage".
std::string KindNames();

// The page of `kind` as the window's reset leaves it, with the inputs given on the
// command line put into its controls. `text` is the memo's text, already read when it
// came from a file. nullopt, with the reason in `error`, for an input that the page
// cannot hold (a style or clock outside the list, a colour that is not RRGGBB).
std::optional<ActivePage> PageFor(InsertKind kind, const PrepareOptions& options,
                                  const std::optional<std::string>& text, std::string* error);

// Whether the picture picker takes the file: a ".jpg" or ".jpeg" extension in any case.
bool IsPickedPicture(const std::string& path);

// "RRGGBB" as the colour box stores that colour, 0x00BBGGRR; nullopt for another text.
std::optional<uint32_t> ColorBoxValue(const std::string& rrggbb);
