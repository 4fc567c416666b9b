/*
 * Turns the prepare command's options into the dialog page of each insert kind. Every builder
 * starts from a default-constructed page, the window's reset state, and copies over it only the
 * inputs that were given. Style numbers and colours are checked, and a bad one gives nullopt with
 * its reason in `error`. KindNamed and KindNames read the kinds table, and PageFor dispatches on
 * the kind.
 */
#include "cli/prepare_pages.h"

#include "common/ascii.h"
#include "common/insert_kinds.h"

namespace {

// The entries of the player-style list and of the clock list: one per template.
constexpr int kMp3Styles = KindRow(Mp3Player).player_styles;
constexpr int kClockStyles = KindRow(Clock).player_styles;

// A style given as its number, as the list's index; the page's own selection when none
// was given.
std::optional<int> SelectedIndex(const std::optional<int>& style, int count, int reset,
                                 const char* list, std::string* error) {
  // With four styles, --style 3 gives index 2 and --style 5 fails with "numbered 1 to 4". Without
  // a style the reset selection is returned unchecked.
  if (!style) return reset;
  if (*style < 1 || *style > count) {
    *error = "--style: " + std::string(list) + " are numbered 1 to " + std::to_string(count);
    return std::nullopt;
  }
  return *style - 1;
}

std::optional<ActivePage> FlashMoviePageFrom(const PrepareOptions& options) {
  FlashMoviePage page;
  page.file = options.file.value_or(page.file);
  // A flag always overwrites the page's value: without --embed it is false, whatever the reset
  // held.
  page.embed = options.embed;
  return page;
}

std::optional<ActivePage> FlvPlayerPageFrom(const PrepareOptions& options) {
  FlvPlayerPage page;
  page.file = options.file.value_or(page.file);
  return page;
}

std::optional<ActivePage> Mp3PlayerPageFrom(const PrepareOptions& options, std::string* error) {
  Mp3PlayerPage page;
  page.file = options.file.value_or(page.file);
  std::optional<int> index =
      SelectedIndex(options.style, kMp3Styles, page.selected_style, "MP3 player styles", error);
  if (!index) return std::nullopt;
  page.selected_style = *index;
  return page;
}

std::optional<ActivePage> ScrollingTextPageFrom(const PrepareOptions& options,
                                        const std::optional<std::string>& text,
                                        std::string* error) {
  ScrollingTextPage page;
  page.text = text.value_or(page.text);
  page.font = options.font.value_or(page.font);
  page.bold = options.bold;
  page.italic = options.italic;
  page.size = options.size.value_or(page.size);
  page.leading = options.leading.value_or(page.leading);
  // The colour is converted into the box's stored form only when it was given, and a bad one stops
  // the page from being built.
  if (options.color) {
    std::optional<uint32_t> color = ColorBoxValue(*options.color);
    if (!color) {
      *error = "--color: expected six hexadecimal digits RRGGBB, got \"" + *options.color + "\"";
      return std::nullopt;
    }
    page.color = *color;
  }
  return page;
}

std::optional<ActivePage> AlbumPageFrom(const PrepareOptions& options) {
  AlbumPage page;
  // Files without a .jpg or .jpeg extension are dropped without a message; the ones kept stay in
  // the order given.
  for (const std::string& picture : options.pictures)
    if (IsPickedPicture(picture)) page.pictures.push_back(picture);
  page.music = options.music.value_or(page.music);
  page.transition = options.transition.value_or(page.transition);
  page.interval = options.interval.value_or(page.interval);
  page.music_loop = options.music_loop;
  page.photo_loop = options.photo_loop;
  return page;
}

std::optional<ActivePage> ClockPageFrom(const PrepareOptions& options, std::string* error) {
  ClockPage page;
  std::optional<int> index =
      SelectedIndex(options.style, kClockStyles, page.selected_clock, "clocks", error);
  if (!index) return std::nullopt;
  page.selected_clock = *index;
  return page;
}

std::optional<ActivePage> MediaPlayerPageFrom(const PrepareOptions& options) {
  MediaPlayerPage page;
  page.file = options.file.value_or(page.file);
  return page;
}

std::optional<ActivePage> WebPagePageFrom(const PrepareOptions& options) {
  WebPagePage page;
  page.url = options.url.value_or(page.url);
  return page;
}

}  // namespace

// Returns the first match found without regard to ASCII case, or None when no name matches.
InsertKind KindNamed(const std::string& name) {
  for (const InsertKindRow& row : kInsertKinds)
    if (EqualsIgnoringAsciiCase(name, row.name)) return row.kind;
  return None;
}

std::string KindNames() {
  std::string names;
  for (int index = 0; index < kInsertKindCount; ++index) {
    // Three kinds A, B and C give "A, B or C": the separator before the last name is " or ", and
    // every other one is ", ".
    if (index > 0) names += index + 1 < kInsertKindCount ? ", " : " or ";
    names += kInsertKinds[index].name;
  }
  return names;
}

std::optional<ActivePage> PageFor(InsertKind kind, const PrepareOptions& options,
                                  const std::optional<std::string>& text, std::string* error) {
  // None falls through to the "no such kind" error.
  switch (kind) {
    case FlashMovie: return FlashMoviePageFrom(options);
    case FlvPlayer: return FlvPlayerPageFrom(options);
    case Mp3Player: return Mp3PlayerPageFrom(options, error);
    case ScrollingText: return ScrollingTextPageFrom(options, text, error);
    case Album: return AlbumPageFrom(options);
    case Clock: return ClockPageFrom(options, error);
    case MediaPlayer: return MediaPlayerPageFrom(options);
    case WebPage: return WebPagePageFrom(options);
    case None: break;
  }
  *error = "no such kind";
  return std::nullopt;
}

bool IsPickedPicture(const std::string& path) {
  // Only the text from the last dot counts: "trip.v2.JPEG" has the extension ".JPEG" and is taken,
  // while a name without a dot never is.
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos) return false;
  const std::string extension = path.substr(dot);
  return EqualsIgnoringAsciiCase(extension, ".jpg") || EqualsIgnoringAsciiCase(extension, ".jpeg");
}

std::optional<uint32_t> ColorBoxValue(const std::string& rrggbb) {
  if (rrggbb.size() != 6) return std::nullopt;
  uint32_t rgb = 0;
  // Each hex digit shifts in four bits, so "FF8000" reads as 0xFF8000; any character that is not a
  // hex digit gives nullopt.
  for (char c : rrggbb) {
    const int digit = AsciiHexDigit(c);
    if (digit < 0) return std::nullopt;
    rgb = rgb << 4 | static_cast<uint32_t>(digit);
  }
  const uint32_t red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
  // The bytes are reordered into 0x00BBGGRR: red 0xFF, green 0x80 and blue 0x00 give 0x0080FF.
  return blue << 16 | green << 8 | red;
}
