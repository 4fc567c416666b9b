/*
 * Reads the picture names out of a list's text with a small tag scanner. ParsePictureList hands
 * the text to a PictureListReader, whose Read jumps from each "<" to the next and lets ReadMarkup
 * step over declarations, comments and CDATA, or read an end tag or a start tag. The reader's
 * steps share its state: the cursor, the failure flag, the stack of open element names, the depth
 * and the count of root elements. Any malformed step clears the flag, which ends the loop and
 * gives nothing. Text between tags is never read.
 */
#include "common/picture_list.h"

#include <cstdint>

#include "common/utf8.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameChar(char c) {
  return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

// A character reference's code point ("#65", "#x41"); 0 when it is not one.
uint32_t CharacterReference(const std::string& entity) {
  // "#" alone and "#x" without digits are not references. At most six digits keeps stoul within
  // range ("FFFFFF" is 16777215). A point above 0x10FFFF, a surrogate or "#0" gives 0, and is then
  // left as written.
  if (entity.size() < 2 || entity[0] != '#') return 0;
  const bool hex = entity[1] == 'x' || entity[1] == 'X';
  const std::string digits = entity.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 6 ||
      digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
    return 0;
  const uint32_t point = static_cast<uint32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
  return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF) ? point : 0;
}

// An attribute value with its entities undone; one that is not known stays as written.
std::string Unescaped(const std::string& value) {
  static const struct {
    const char* name;
    char c;
  } kNamed[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (std::size_t at = 0; at < value.size();) {
    // Only a "&" with a later ";" can start an entity. For "&amp;" the entity is "amp", so "&" is
    // written and the scan goes past the semicolon. For "&foo;" nothing matches: only the "&" is
    // copied, and "foo;" follows byte by byte.
    const std::size_t semicolon = value[at] == '&' ? value.find(';', at) : std::string::npos;
    const std::string entity =
        semicolon == std::string::npos ? "" : value.substr(at + 1, semicolon - at - 1);
    std::string replacement;
    for (const auto& named : kNamed)
      if (entity == named.name) replacement = std::string(1, named.c);
    if (const uint32_t point = CharacterReference(entity)) AppendUtf8(point, &replacement);
    if (replacement.empty()) {
      out += value[at++];
    } else {
      out += replacement;
      at = semicolon + 1;
    }
  }
  return out;
}

// Reads the document tag by tag, keeping the names of the root's children.
class PictureListReader {
 public:
  explicit PictureListReader(const std::string& text) : text_(text) {}

  std::optional<std::vector<std::string>> Read() {
    // compare is safe on a text shorter than three bytes; it simply does not match.
    if (text_.compare(0, 3, kByteOrderMark) == 0) at_ = 3;
    while (ok_ && at_ < text_.size()) {
      const std::size_t open = text_.find('<', at_);
      if (open == std::string::npos) break;
      at_ = open;
      ReadMarkup();
    }
    // roots_ of 0 means no element was seen; depth_ above 0 means an element was never closed.
    if (!ok_ || roots_ == 0 || depth_ != 0) return std::nullopt;
    return names_;
  }

 private:
  void ReadMarkup() {
    // The order matters. "<!--" and "<![CDATA[" are tried before "<!" so that they end at their
    // own closing marks, not at the first ">" inside them.
    if (Skip("<?", "?>") || Skip("<!--", "-->") || Skip("<![CDATA[", "]]>") || Skip("<!", ">"))
      return;
    if (text_.compare(at_, 2, "</") == 0) return ReadEndTag();
    ReadStartTag();
  }

  // Steps over a construct that names no picture; true when `open` starts one here.
  bool Skip(const char* open, const char* close) {
    if (text_.compare(at_, std::char_traits<char>::length(open), open) != 0) return false;
    const std::size_t end = text_.find(close, at_);
    // An unclosed construct fails the whole list and moves the cursor to the end.
    if (end == std::string::npos) ok_ = false;
    at_ = end == std::string::npos ? text_.size() : end + std::char_traits<char>::length(close);
    return true;
  }

  std::string Name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }
  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  void ReadEndTag() {
    at_ += 2;
    const std::string name = Name();
    SkipSpace();
    // End tags must match the innermost open element exactly, case included: "<a></b>" and
    // "<a></A>" both fail.
    if (open_.empty() || name != open_.back() || at_ >= text_.size() || text_[at_] != '>') {
      ok_ = false;
      return;
    }
    open_.pop_back();
    --depth_;
    ++at_;
  }

  void ReadStartTag() {
    ++at_;
    const std::string element = Name();
    if (element.empty()) {
      ok_ = false;
      return;
    }
    // A second root element after the first is closed makes roots_ 2, so its children add no
    // names.
    if (depth_ == 0) ++roots_;
    std::optional<std::string> picture;
    while (ok_) {
      SkipSpace();
      if (at_ >= text_.size()) {
        ok_ = false;
      } else if (text_[at_] == '>' || text_.compare(at_, 2, "/>") == 0) {
        break;
      } else {
        ReadAttribute(&picture);
      }
    }
    if (!ok_) return;
    // As the album reads the list: the children of the first element only.
    if (depth_ == 1 && roots_ == 1 && picture && !picture->empty()) names_.push_back(*picture);
    // The loop above stopped on ">" or "/>", so at_ is in range. A self-closed element is not
    // pushed, so no end tag is waited for.
    const bool closed = text_[at_] == '/';
    at_ += closed ? 2 : 1;
    if (!closed) {
      open_.push_back(element);
      ++depth_;
    }
  }

  void ReadAttribute(std::optional<std::string>* picture) {
    const std::string name = Name();
    SkipSpace();
    // Every attribute needs "=" and a quoted value. An unquoted value fails the list.
    if (name.empty() || at_ >= text_.size() || text_[at_] != '=') {
      ok_ = false;
      return;
    }
    ++at_;
    SkipSpace();
    const char quote = at_ < text_.size() ? text_[at_] : '\0';
    const std::size_t end =
        quote == '"' || quote == '\'' ? text_.find(quote, at_ + 1) : std::string::npos;
    if (end == std::string::npos) {
      ok_ = false;
      return;
    }
    // Only the first "name" attribute of an element counts, matched by exact case. A quoted ">" or
    // "<" inside a value is stepped over with it.
    if (name == "name" && !*picture) *picture = Unescaped(text_.substr(at_ + 1, end - at_ - 1));
    at_ = end + 1;
  }

  // The reader keeps a reference to the text, so it must not outlive the string it was given.
  const std::string& text_;
  std::size_t at_ = 0;
  bool ok_ = true;
  int roots_ = 0;
  int depth_ = 0;
  // open_ grows and shrinks together with depth_, so its size always equals depth_.
  std::vector<std::string> open_;
  std::vector<std::string> names_;
};

}  // namespace

// The temporary reader lives until the end of this statement, so its reference to `utf8` stays
// valid.
std::optional<std::vector<std::string>> ParsePictureList(const std::string& utf8) {
  return PictureListReader(utf8).Read();
}
