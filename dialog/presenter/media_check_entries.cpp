/*
 * Turns the add-in's UTF-8 object entries into the core's media list in a given code page. Display
 * texts are pushed through the code page, with '?' for characters it lacks, while the control's
 * properties must convert exactly. An object whose properties fail to convert is marked in a
 * parallel vector, one flag per object, rather than being looked up under a mangled name.
 */
#include "dialog/presenter/media_check_entries.h"

#include <optional>

namespace {

// A display text: the core only shows it, so a character the code page lacks becomes "?".
std::string Shown(const std::string& utf8, CodePageConverter& converter, unsigned code_page) {
  if (auto spelled = converter.FromUtf8(utf8, code_page)) return *spelled;
  // If the converter fails, ASCII bytes are kept and each UTF-8 lead byte becomes one '?', while
  // continuation bytes are dropped. For example, the two bytes C3 A9 give a single "?".
  std::string shown;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 0x80) shown += c;
    else if ((static_cast<unsigned char>(c) & 0xC0) == 0xC0) shown += '?';
  }
  return shown;
}

// The properties as the control would give them, or nothing when one cannot be spelled.
std::optional<ControlProperties> PropertiesOf(const MediaCheckEntry& entry,
                                              CodePageConverter& converter, unsigned code_page) {
  auto movie = converter.FromUtf8(entry.movie, code_page);
  auto base = converter.FromUtf8(entry.base, code_page);
  auto url = converter.FromUtf8(entry.url, code_page);
  auto flash_vars = converter.FromUtf8(entry.flash_vars, code_page);
  // If any one property fails, all of them are dropped, so the object is left without properties.
  if (!movie || !base || !url || !flash_vars) return std::nullopt;
  return ControlProperties{*movie, *base, entry.embed_movie, *url, *flash_vars};
}

}  // namespace

CodePageList ListInCodePage(const std::vector<MediaCheckEntry>& entries,
                            CodePageConverter& converter, unsigned code_page) {
  CodePageList result;
  for (const MediaCheckEntry& entry : entries) {
    MediaObject object;
    object.place = {entry.place, entry.slide, Shown(entry.place_name, converter, code_page)};
    object.control = ControlOfClass(entry.prog_id);
    object.shape_name = Shown(entry.shape_name, converter, code_page);
    object.unreadable_reason = Shown(entry.unreadable_reason, converter, code_page);
    const std::optional<ControlProperties> properties = PropertiesOf(entry, converter, code_page);
    // An object is readable only when the add-in gave no reason and every property was spelled.
    object.readable = entry.unreadable_reason.empty() && properties.has_value();
    if (properties) object.properties = *properties;
    result.list.push_back(object);
    // The flag is set only for the spelling failure, not for the add-in's own reason. It is pushed
    // once per entry, so it keeps the same index as result.list.
    result.unspellable.push_back(entry.unreadable_reason.empty() && !properties);
  }
  return result;
}
