// The shipped language files, read the way the dialog library and the add-in read them.
// The Chinese files are byte strings in their own code page. The checks walk the
// double-byte structure themselves, so that they run alike natively and under Wine, and
// so that they see the texts as the product does: split and searched byte by byte.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/insert_kinds.h"
#include "common/language_reader.h"
#include "common/ports/file_system.h"
#include "common/path.h"
#include "support/temp_dir.h"

namespace {

// Selects the byte rules of IsLeadByte and IsTrailByte; under kAscii no byte of 0x80 or above is
// accepted, so English.ini must be plain 7-bit text.
enum class CodePage { kAscii, kGbk, kBig5 };

// One shipped file and what the tests demand of it: the code page its bytes are checked in, the
// font faces its FontName may name and the CharSet values it may give.
struct LanguageFile {
  const char* name;
  CodePage code_page;
  bool translated;  // every text is expected to hold characters of the language
  std::set<std::string> font_faces;  // faces that Windows 2000 to 7 install for it
  // Accepted CharSet values; FontsExistOnWindowsForTheLanguage requires the file's value to be one
  // of them.
  std::set<int> char_sets;
};

// Every test walks this table, so a new language file needs a row here before any check covers it.
const LanguageFile kFiles[] = {
    {"English.ini", CodePage::kAscii, false,
     {"Tahoma", "MS Sans Serif", "Arial", "Verdana"}, {0, 1}},
    // SimSun, NSimSun
    {"ChineseGB.ini", CodePage::kGbk, true,
     {"\xCB\xCE\xCC\xE5", "\xD0\xC2\xCB\xCE\xCC\xE5"}, {134}},
    // PMingLiU, MingLiU
    {"ChineseBig5.ini", CodePage::kBig5, true,
     {"\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9", "\xB2\xD3\xA9\xFA\xC5\xE9"}, {136}},
};

// A bit set of the placeholders a text must hold, bit 1 for [xxx] and bit 2 for [yyy]; there is no
// value for [yyy] alone, so every text that holds [yyy] must hold [xxx] too.
enum Placeholders { kNoPlaceholder = 0, kXxx = 1, kXxxAndYyy = 3 };

// One section/key pair that every language file must supply, with the placeholders its text must
// contain, none by default.
struct Entry {
  std::string section;
  std::string key;
  Placeholders placeholders = kNoPlaceholder;
};

// Builds the list in one place so that every test checks the same keys; each row of kInsertKinds
// adds two pairs, its page entry and its heading, so a new insert kind is checked without editing
// this list.
std::vector<Entry> AllEntries() {
  std::vector<Entry> entries = {
      {"LanguageProperty", "Name"},      {"LanguageProperty", "FontName"},
      {"LanguageProperty", "FontSize"},  {"LanguageProperty", "CharSet"},
      {"LanguageProperty", "Translator"},
  };
  for (const InsertKindRow& kind : kInsertKinds) {
    entries.push_back({kind.page_entry.section, kind.page_entry.key});
    entries.push_back({kind.heading.section, kind.heading.key});
  }
  for (const char* key :
       {"FlashFile", "FlashEmbed", "FlvFile", "Mp3File", "PlayerStyle", "Content", "Font",
        "Bold", "Italic", "Size", "Leading", "TextColor", "ImageFiles", "BackgroundMusic",
        "Transitions", "MusicLoop", "PhotoLoop", "Interval", "Seconds", "ClockStyle",
        "MediaFile", "URL", "FlashFilter", "FlvFilter", "Mp3Filter", "ImageFilter",
        "MediaFilter", "PreviewNone", "String001", "String002", "String009"}) {
    entries.push_back({"Content", key});
  }
  // Adds Trans0 to Trans7, eight keys.
  for (int i = 0; i <= 7; ++i) entries.push_back({"Content", "Trans" + std::to_string(i)});
  // Keys with placeholders are added one by one because each carries its own Placeholders value.
  entries.push_back({"Content", "String003", kXxx});
  entries.push_back({"Content", "String004", kXxxAndYyy});
  entries.push_back({"Content", "String005", kXxxAndYyy});
  entries.push_back({"Content", "String006", kXxxAndYyy});
  entries.push_back({"Content", "String007", kXxx});
  entries.push_back({"Content", "String008", kXxx});
  entries.push_back({"Content", "String010", kXxx});
  entries.push_back({"Content", "String011", kXxxAndYyy});
  for (const char* key : {"Message", "About", "Language", "Ok", "Cancel"}) {
    entries.push_back({"Common", key});
  }
  for (const char* key : {"Caption", "Version", "Edition", "Homepage", "Translator"}) {
    entries.push_back({"AboutForm", key});
  }
  entries.push_back({"AboutForm", "Copyright", kXxx});
  for (const char* key : {"Caption", "Language", "Translate"}) {
    entries.push_back({"LanguageForm", key});
  }
  entries.push_back({"AddIn", "String001"});
  entries.push_back({"AddIn", "String002"});
  entries.push_back({"AddIn", "String003"});
  entries.push_back({"AddIn", "String004", kXxx});
  entries.push_back({"AddIn", "Supertip"});
  entries.push_back({"AddIn", "OfficeBlocksFlash"});
  for (const char* key :
       {"Caption", "ColumnPlace", "ColumnKind", "ColumnShape", "ColumnFile", "ColumnState",
        "Collect", "Close", "Master", "TitleMaster", "Found", "Missing", "OutsideFound",
        "OutsideMissing", "WebAddress", "NoFile", "OtherControl", "ReasonFolderNotFile",
        "ReasonFileNotFolder", "ReasonPictureListBroken", "ReasonPictureListTooLarge",
        "ReasonParentFolder", "ReasonAbsolutePath", "ReasonNotFullyQualified",
        "ReasonDeviceName", "ReasonBadCharacter", "ReasonTooLong", "ReasonUnspellable",
        "AllFound", "ChooseFolder", "OwnFolder", "UnspellableFolder", "Progress",
        "ReportControlsSet", "UnspellablePresentation"}) {
    entries.push_back({"MediaCheck", key});
  }
  for (const char* key :
       {"Slide", "DesignMaster", "DesignTitleMaster", "Layout", "Unreadable", "Refused", "UnreadableObject",
        "NotAllFound", "NoTarget", "NoFreeFolder", "Copying", "ReportComplete",
        "ReportCancelled", "ReportRefused", "ReportCopied", "ReportControlsNotSet",
        "ReportDefaultFormat"}) {
    // These MediaCheck texts must hold [xxx] exactly once and no [yyy].
    entries.push_back({"MediaCheck", key, kXxx});
  }
  for (const char* key :
       {"Summary", "NamesThere", "ReportFailed", "ReportLeftOut", "ReportCopyFailed"}) {
    // These must hold both [xxx] and [yyy], each exactly once.
    entries.push_back({"MediaCheck", key, kXxxAndYyy});
  }
  entries.push_back({"AddIn", "CheckMedia"});
  entries.push_back({"AddIn", "CheckMediaSupertip"});
  entries.push_back({"AddIn", "CheckMediaUnsaved"});
  return entries;
}

// The two values read as numbers; ChineseTextsAreTranslated skips them because digits hold no
// double-byte character.
bool IsNumber(const Entry& entry) {
  return entry.section == "LanguageProperty" &&
         (entry.key == "FontSize" || entry.key == "CharSet");
}

// Joins the directory named by the VANTORELLE_LANGUAGES macro and the file name, such as
// ChineseGB.ini, with the platform separator.
std::string LanguagePath(const LanguageFile& file) {
  return std::string(VANTORELLE_LANGUAGES) + kPathSeparator + file.name;
}

// Tells whether a byte can open a double-byte character in the code page; SplitCharacters asks
// only about bytes of 0x80 and above.
bool IsLeadByte(unsigned char byte, CodePage code_page) {
  switch (code_page) {
    case CodePage::kAscii: return false;
    case CodePage::kGbk: return byte >= 0x81 && byte <= 0xFE;
    // 0x81-0xA0 and 0xFA-0xFE hold user-defined characters that show only on the
    // machine that defined them.
    case CodePage::kBig5: return byte >= 0xA1 && byte <= 0xF9;
  }
  return false;
}

// Tells whether a byte may follow a lead byte; both ranges take in ASCII values such as '['
// (0x5B), 'x' (0x78) and '|' (0x7C), so a plain byte search can match inside a character, which
// the tests below guard against.
bool IsTrailByte(unsigned char byte, CodePage code_page) {
  switch (code_page) {
    case CodePage::kAscii: return false;
    case CodePage::kGbk: return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
    case CodePage::kBig5: return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
  }
  return false;
}

// The text cut into characters. `starts` holds the byte offset of each character;
// `ascii` holds one byte per character: the character itself when it is a single byte,
// kWide for a double-byte one. Searching `ascii` therefore only finds matches that begin
// on a character, never on a trail byte.
struct Characters {
  // A control byte equal to none of the searched characters '[', ']', 'x', 'y' or '|', so a
  // double-byte character can never be part of a match in ascii.
  static constexpr char kWide = '\x01';
  std::vector<std::size_t> starts;
  std::string ascii;
  // Byte offset of the first byte that opens no valid character, or npos when the whole text
  // splits.
  std::size_t malformed_at = std::string::npos;
  bool well_formed() const { return malformed_at == std::string::npos; }
};

// Walks the text from its start, taking either one byte below 0x80 or a lead byte with its trail
// byte: in kGbk the bytes 'a', 0xB0, 0xA1 give starts 0 and 1 and an ascii of 'a' then kWide. At
// the first byte that fits neither it stops with malformed_at set; starts then already holds that
// offset while ascii has no entry for it.
Characters SplitCharacters(const std::string& text, CodePage code_page) {
  Characters characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    characters.starts.push_back(i);
    if (byte < 0x80) {
      characters.ascii.push_back(static_cast<char>(byte));
      i += 1;
      continue;
    }
    // A lone lead byte at the very end of the text fails here too, through the i + 1 bound.
    if (!IsLeadByte(byte, code_page) || i + 1 >= text.size() ||
        !IsTrailByte(static_cast<unsigned char>(text[i + 1]), code_page)) {
      characters.malformed_at = i;
      return characters;
    }
    characters.ascii.push_back(Characters::kWide);
    i += 2;
  }
  return characters;
}

// Counts matches that may overlap, since each search restarts one byte after the last match: "aa"
// in "aaa" counts 2; an empty text gives 0.
std::size_t CountOf(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Searches again from the start after each erase, so a match formed by a removal goes too: erasing
// "[xxx]" from "[x[xxx]xx]" leaves an empty string.
std::string EraseAll(std::string text, const std::string& what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) {
    text.erase(at, what.size());
  }
  return text;
}

// Keeps empty pieces, so n separators always give n + 1 parts: "A|*.swf|" gives three, and an
// empty text gives one empty part.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

// Accepts only text that strtol consumes to its end in base 10, so "9pt" and "9.5" fail while
// "+10" passes; empty text is refused first because strtol would read it as 0 with nothing left
// over.
bool ParseWholeNumber(const std::string& text, int* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') return false;
  *value = static_cast<int>(parsed);
  return true;
}

// Strips spaces and tabs at both ends only; text made of nothing else becomes empty.
std::string Trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The file is asserted non-empty first because the reader returns empty text for a file it cannot
// read, and every key would otherwise fail on its own.
TEST(LanguageFiles, EveryKeyHasAText) {
  for (const LanguageFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    ASSERT_FALSE(ReadWholeFile(LanguagePath(file)).empty()) << LanguagePath(file);
    LanguageReader language(SystemFileSystem(), LanguagePath(file));
    for (const Entry& entry : AllEntries()) {
      SCOPED_TRACE(entry.section + "/" + entry.key);
      const std::string text = language.GetText(entry.section, entry.key);
      // Without a translator the About dialog hides its row.
      const bool may_be_empty = !file.translated && entry.section == "LanguageProperty" &&
                                entry.key == "Translator";
      if (!may_be_empty) {
        EXPECT_FALSE(text.empty());
      }
    }
  }
}

// Checks each text as the reader returns it, after trimming, and reports the offset of the first
// bad byte.
TEST(LanguageFiles, TextsAreWellFormedInTheirCodePage) {
  for (const LanguageFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    LanguageReader language(SystemFileSystem(), LanguagePath(file));
    for (const Entry& entry : AllEntries()) {
      SCOPED_TRACE(entry.section + "/" + entry.key);
      const std::string text = language.GetText(entry.section, entry.key);
      const Characters characters = SplitCharacters(text, file.code_page);
      EXPECT_TRUE(characters.well_formed())
          << "byte " << characters.malformed_at << " of \"" << text << "\"";
    }
  }
}

// Only files marked translated are checked; a text passes when at least one of its characters is
// double-byte, found as kWide in ascii.
TEST(LanguageFiles, ChineseTextsAreTranslated) {
  for (const LanguageFile& file : kFiles) {
    if (!file.translated) continue;
    SCOPED_TRACE(file.name);
    LanguageReader language(SystemFileSystem(), LanguagePath(file));
    for (const Entry& entry : AllEntries()) {
      if (IsNumber(entry)) continue;
      SCOPED_TRACE(entry.section + "/" + entry.key);
      const Characters characters =
          SplitCharacters(language.GetText(entry.section, entry.key), file.code_page);
      EXPECT_NE(characters.ascii.find(Characters::kWide), std::string::npos)
          << "no Chinese character: left in English?";
    }
  }
}

TEST(LanguageFiles, PlaceholdersStandWhereTheMessagesFillThemIn) {
  for (const LanguageFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    LanguageReader language(SystemFileSystem(), LanguagePath(file));
    for (const Entry& entry : AllEntries()) {
      SCOPED_TRACE(entry.section + "/" + entry.key);
      const std::string text = language.GetText(entry.section, entry.key);
      const Characters characters = SplitCharacters(text, file.code_page);
      // ASSERT here ends the whole test at the first malformed text, leaving later files
      // unchecked; TextsAreWellFormedInTheirCodePage reports those in detail.
      ASSERT_TRUE(characters.well_formed());
      // [xxx] is wanted exactly once when bit 1 is set, for kXxx and kXxxAndYyy, [yyy] exactly
      // once only for kXxxAndYyy, and any other text must hold neither; counting in ascii ignores
      // byte runs that start inside a character.
      const struct {
        const char* placeholder;
        bool wanted;
      } placeholders[] = {{"[xxx]", (entry.placeholders & kXxx) != 0},
                          {"[yyy]", entry.placeholders == kXxxAndYyy}};
      // What remains of the characters once the expected placeholders are erased, for the
      // misspelling check below.
      std::string rest = characters.ascii;
      for (const auto& p : placeholders) {
        SCOPED_TRACE(p.placeholder);
        EXPECT_EQ(CountOf(characters.ascii, p.placeholder), p.wanted ? 1u : 0u) << text;
        const auto at = characters.ascii.find(p.placeholder);
        // The substitution searches bytes; it must land on the same place.
        if (at != std::string::npos) {
          // Example: a lead byte whose trail byte is '[' followed by "xxx]" makes the byte search
          // find a false [xxx] before the real one, and the two offsets differ.
          EXPECT_EQ(text.find(p.placeholder), characters.starts[at]);
        }
        rest = EraseAll(rest, p.placeholder);
      }
      // A placeholder in other letters or brackets is shown to the user as it stands.
      EXPECT_EQ(Lowercase(rest).find("xxx"), std::string::npos) << text;
      EXPECT_EQ(Lowercase(rest).find("yyy"), std::string::npos) << text;
    }
  }
}

TEST(LanguageFiles, FontsExistOnWindowsForTheLanguage) {
  for (const LanguageFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    LanguageReader language(SystemFileSystem(), LanguagePath(file));
    // The set matches only an exact, case-sensitive face name.
    EXPECT_EQ(file.font_faces.count(language.GetText("LanguageProperty", "FontName")), 1u)
        << language.GetText("LanguageProperty", "FontName");

    // Text that is not a whole number silently falls back to 8 and the default set.
    int size = 0;
    // The reader has trimmed the value already; the ASSERT stops the test at the first file whose
    // value would fall back.
    ASSERT_TRUE(ParseWholeNumber(language.GetText("LanguageProperty", "FontSize"), &size));
    // Sizes from 8 to 12 inclusive are accepted.
    EXPECT_GE(size, 8);
    EXPECT_LE(size, 12);
    int char_set = -1;
    ASSERT_TRUE(ParseWholeNumber(language.GetText("LanguageProperty", "CharSet"), &char_set));
    EXPECT_EQ(file.char_sets.count(char_set), 1u) << char_set;
  }
}

TEST(LanguageFiles, FiltersPairDescriptionsWithThePickersTypes) {
  // What each picker accepts: the first pair, which the dialog shows at first, lists
  // every accepted type, and no pair offers a type that the picker then refuses.
  const struct {
    const char* key;
    // Lowercase patterns the picker accepts; patterns from the file are lowercased before they are
    // compared with these.
    std::set<std::string> patterns;
  } kFilters[] = {
      {"FlashFilter", {"*.swf"}},
      {"FlvFilter", {"*.flv", "*.f4v"}},
      {"Mp3Filter", {"*.mp3"}},
      {"ImageFilter", {"*.jpg", "*.jpeg"}},
      {"MediaFilter", {"*.wmv", "*.asf", "*.mpg", "*.mpeg", "*.wma", "*.mp3"}},
  };
  for (const LanguageFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    LanguageReader language(SystemFileSystem(), LanguagePath(file));
    for (const auto& filter : kFilters) {
      SCOPED_TRACE(filter.key);
      const std::string text = language.GetText("Content", filter.key);
      const Characters characters = SplitCharacters(text, file.code_page);
      ASSERT_TRUE(characters.well_formed());
      // The filter is cut at every '|' byte, so none may hide inside a character.
      EXPECT_EQ(CountOf(text, "|"), CountOf(characters.ascii, "|")) << text;

      // Parts alternate description and pattern list: "Flash (*.swf)|*.swf" gives two parts, while
      // a trailing '|' or an empty text makes the count odd and fails the ASSERT.
      const std::vector<std::string> parts = SplitAt(text, '|');
      ASSERT_EQ(parts.size() % 2, 0u) << text;
      std::set<std::string> offered;
      for (std::size_t i = 0; i < parts.size(); i += 2) {
        EXPECT_FALSE(Trimmed(parts[i]).empty()) << "description " << i / 2;
        std::set<std::string> patterns;
        // Each list is split at ';' and every pattern must have no spaces around it; letter case
        // is ignored only in the comparison.
        for (const std::string& pattern : SplitAt(parts[i + 1], ';')) {
          EXPECT_EQ(pattern, Trimmed(pattern));
          patterns.insert(Lowercase(pattern));
        }
        if (i == 0) {
          // Only the first pair, the one shown at first, must list every accepted type.
          EXPECT_EQ(patterns, filter.patterns);
        }
        offered.insert(patterns.begin(), patterns.end());
      }
      // The union of all pairs must equal the accepted set, so no pair offers a type outside it.
      EXPECT_EQ(offered, filter.patterns);
    }
  }
}

TEST(LanguageFiles, DisplayNamesTellTheLanguagesApart) {
  // The Language dialog finds the file again by its display name.
  std::set<std::string> names;
  for (const LanguageFile& file : kFiles) {
    const std::string name =
        Lowercase(LanguageReader(SystemFileSystem(), LanguagePath(file)).GetText("LanguageProperty", "Name"));
    EXPECT_FALSE(name.empty()) << file.name;
    // Names are compared lowercased, so two files whose names differ only in letter case count as
    // a repeat.
    EXPECT_TRUE(names.insert(name).second) << file.name << " repeats \"" << name << "\"";
  }
}

// One line of the file as written, before any reader has trimmed it.
void ExpectWellFormedLine(const std::string& line, std::string* section,
                          std::set<std::string>* sections, std::set<std::string>* keys) {
  // The line is not trimmed, so a comment indented by a space is checked as a key line and fails
  // for lack of '='.
  if (line.empty() || line[0] == ';') return;
  // A header must end in ']' as its very last byte, so a trailing space after the bracket fails,
  // and ASSERT in this void helper returns from the helper only, so the caller reports the line
  // and goes on with the next one.
  if (line[0] == '[') {
    ASSERT_EQ(line.back(), ']') << line;
    *section = Lowercase(line.substr(1, line.size() - 2));
    // The section is stored lowercased in *section and governs the lines that follow, so lines
    // must arrive in file order; a header repeated in another letter case fails here.
    EXPECT_TRUE(sections->insert(*section).second) << "section repeated: " << line;
    return;
  }
  const auto equals = line.find('=');
  ASSERT_NE(equals, std::string::npos) << line;
  // *section starts empty in the caller, so a key before the first header fails here.
  EXPECT_FALSE(section->empty()) << "key outside a section: " << line;
  // The key is everything before the first '=' and the value everything after it, so a value may
  // itself contain '='.
  const std::string key = line.substr(0, equals);
  const std::string value = line.substr(equals + 1);
  EXPECT_FALSE(key.empty()) << line;
  EXPECT_EQ(key, Trimmed(key)) << line;
  // Names are read untrimmed by the Language dialog.
  EXPECT_EQ(value, Trimmed(value)) << line;
  // Windows drops enclosing quotation marks; other readers might not.
  EXPECT_FALSE(value.size() >= 2 && value.front() == '"' && value.back() == '"') << line;
  // Windows reads the first of two equal keys; a second one would be dead text.
  EXPECT_TRUE(keys->insert(*section + "/" + Lowercase(key)).second) << "key repeated: " << line;
}

TEST(LanguageFiles, FilesArePlainWindowsIni) {
  for (const LanguageFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    const std::string bytes = ReadWholeFile(LanguagePath(file));
    ASSERT_FALSE(bytes.empty());
    // rfind from position 0 tests only for a prefix, returning 0 when the file begins with the
    // mark.
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 byte order mark";
    EXPECT_NE(bytes.rfind("\xFF\xFE", 0), 0u) << "UTF-16 byte order mark";
    // The whole file, comments and unlisted keys included, must split in its code page, not only
    // the texts that AllEntries names.
    const Characters characters = SplitCharacters(bytes, file.code_page);
    EXPECT_TRUE(characters.well_formed()) << "byte " << characters.malformed_at;

    // A final CR LF makes the last '\n' close the last line, so the loop below sees every line of
    // the file.
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "last line unterminated";
    std::string section;
    std::set<std::string> sections;
    std::set<std::string> keys;
    std::size_t line_start = 0;
    for (std::size_t line_end = bytes.find('\n'); line_end != std::string::npos;
         line_start = line_end + 1, line_end = bytes.find('\n', line_start)) {
      // Guards the read of the byte before '\n': a '\n' at the start of a line has no CR before
      // it, and at byte 0 there is no byte before it at all.
      ASSERT_GT(line_end, line_start) << "bare LF at byte " << line_end;
      ASSERT_EQ(bytes[line_end - 1], '\r') << "bare LF at byte " << line_end;
      // The line without its CR LF.
      const std::string line = bytes.substr(line_start, line_end - 1 - line_start);
      EXPECT_EQ(line.find('\r'), std::string::npos) << "stray CR in: " << line;
      ExpectWellFormedLine(line, &section, &sections, &keys);
    }
  }
}

}  // namespace
