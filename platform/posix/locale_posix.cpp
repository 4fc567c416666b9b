#include "platform/posix/locale_posix.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "common/ascii.h"
#include "common/ports/locale.h"
#include "platform/posix/unique_fd.h"

namespace {

constexpr uint16_t kEnglishUs = 1033;
constexpr unsigned kAsciiCodePage = 20127;
constexpr unsigned kUtf8CodePage = 65001;

// ---------------------------------------------------------------- language ids

struct LocaleLangId {
  const char* language;
  const char* territory;  // "" for the language's main form
  uint16_t lang_id;
};

const LocaleLangId kLangIds[] = {
    {"zh", "TW", 1028}, {"zh", "HK", 3076}, {"zh", "MO", 5124}, {"zh", "CN", 2052},
    {"zh", "SG", 4100}, {"zh", "", 2052},
    {"en", "US", 1033}, {"en", "GB", 2057}, {"en", "AU", 3081}, {"en", "CA", 4105},
    {"en", "NZ", 5129}, {"en", "IE", 6153}, {"en", "", 1033},
    {"de", "DE", 1031}, {"de", "CH", 2055}, {"de", "AT", 3079}, {"de", "", 1031},
    {"fr", "FR", 1036}, {"fr", "BE", 2060}, {"fr", "CA", 3084}, {"fr", "CH", 4108},
    {"fr", "", 1036},
    {"es", "ES", 3082}, {"es", "MX", 2058}, {"es", "", 3082},
    {"pt", "BR", 1046}, {"pt", "PT", 2070}, {"pt", "", 1046},
    {"it", "", 1040},   {"ja", "", 1041},   {"ko", "", 1042},   {"nl", "", 1043},
    {"pl", "", 1045},   {"ru", "", 1049},   {"sv", "", 1053},   {"tr", "", 1055},
};

// language[_territory][.codeset][@modifier]
void SplitLocaleName(std::string_view name, std::string_view* language,
                     std::string_view* territory) {
  name = name.substr(0, name.find_first_of(".@"));
  std::size_t underscore = name.find('_');
  *language = name.substr(0, underscore);
  *territory = underscore == std::string_view::npos ? std::string_view()
                                                     : name.substr(underscore + 1);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set: the order in which POSIX
// lets them decide the language of messages.
std::string MessagesLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return std::string();
}

// ---------------------------------------------------------------- code pages

// Upper case without "-", "_" and ".", so that "utf8" and "UTF-8" are one name.
std::string NormalisedCodeset(const std::string& codeset) {
  std::string result;
  for (unsigned char c : codeset)
    if (std::isalnum(c)) result += static_cast<char>(std::toupper(c));
  return result;
}

struct CodesetCodePage {
  const char* codeset;  // normalised
  unsigned code_page;
  const char* iconv_name;
};

const CodesetCodePage kCodesets[] = {
    {"UTF8", kUtf8CodePage, "UTF-8"},  {"ANSIX341968", kAsciiCodePage, "ASCII"},
    {"ASCII", kAsciiCodePage, "ASCII"}, {"USASCII", kAsciiCodePage, "ASCII"},
    {"GBK", 936, "CP936"},             {"GB2312", 936, "CP936"},
    {"EUCCN", 936, "CP936"},           {"GB18030", 54936, "GB18030"},
    {"BIG5", 950, "CP950"},            {"BIG5HKSCS", 950, "CP950"},
    {"SHIFTJIS", 932, "CP932"},        {"SJIS", 932, "CP932"},
    {"EUCJP", 20932, "EUC-JP"},        {"EUCKR", 949, "CP949"},
    {"KOI8R", 20866, "KOI8-R"},        {"KOI8U", 21866, "KOI8-U"},
    {"ISO88591", 28591, "ISO-8859-1"}, {"ISO88592", 28592, "ISO-8859-2"},
    {"ISO88595", 28595, "ISO-8859-5"}, {"ISO88597", 28597, "ISO-8859-7"},
    {"ISO88599", 28599, "ISO-8859-9"}, {"ISO885913", 28603, "ISO-8859-13"},
    {"ISO885915", 28605, "ISO-8859-15"},
};

// iconv knows the Windows code pages as "CP<n>"; the others by their own names.
std::string IconvNameForCodePage(unsigned code_page) {
  for (const CodesetCodePage& entry : kCodesets)
    if (entry.code_page == code_page) return entry.iconv_name;
  return "CP" + std::to_string(code_page);
}

// ---------------------------------------------------------------- conversion

// Runs `input` through `converter`. Where it meets a sequence it cannot convert, it
// writes `replacement` and steps over `unit` bytes of input, so nothing is dropped
// without a mark; *replaced, when given, tells whether that happened.
std::string Convert(const unique_iconv& converter, std::string_view input, std::size_t unit,
                    std::string_view replacement, bool* replaced = nullptr) {
  std::string output;
  char buffer[4096];
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  while (in_left > 0) {
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    std::size_t result = iconv(converter.get(), &in, &in_left, &out, &out_left);
    int error = errno;
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    if (replaced) *replaced = true;
    output += replacement;
    // EINVAL: the input ends inside a sequence, which is replaced as a whole.
    std::size_t skip = error == EILSEQ && in_left > unit ? unit : in_left;
    in += skip;
    in_left -= skip;
  }
  // A stateful codeset may still have to return to its initial shift state.
  char* out = buffer;
  std::size_t out_left = sizeof buffer;
  iconv(converter.get(), nullptr, nullptr, &out, &out_left);
  output.append(buffer, static_cast<std::size_t>(out - buffer));
  return output;
}

// ---------------------------------------------------------------- the adapter

class PosixLocale : public Locale {
 public:
  PosixLocale() : codeset_(UserCodeset()) {}

  uint16_t UserDefaultLangId() override { return LangIdForLocaleName(MessagesLocaleName()); }
  unsigned SystemCodePage() override { return CodePageForCodeset(codeset_); }
  std::string ToTerminal(const std::string& text, unsigned code_page) override {
    return ConvertToCodeset(text, code_page, codeset_);
  }

 private:
  const std::string codeset_;
};

}  // namespace

uint16_t LangIdForLocaleName(const std::string& name) {
  std::string_view language;
  std::string_view territory;
  SplitLocaleName(name, &language, &territory);
  const LocaleLangId* main_form = nullptr;
  for (const LocaleLangId& entry : kLangIds) {
    if (!EqualsIgnoringAsciiCase(entry.language, language)) continue;
    if (EqualsIgnoringAsciiCase(entry.territory, territory)) return entry.lang_id;
    if (*entry.territory == '\0') main_form = &entry;
  }
  return main_form ? main_form->lang_id : kEnglishUs;
}

unsigned CodePageForCodeset(const std::string& codeset) {
  std::string name = NormalisedCodeset(codeset);
  for (const CodesetCodePage& entry : kCodesets)
    if (name == entry.codeset) return entry.code_page;
  if (name.size() > 2 && name.compare(0, 2, "CP") == 0 &&
      name.find_first_not_of("0123456789", 2) == std::string::npos && name.size() <= 7)
    return static_cast<unsigned>(std::stoul(name.substr(2)));
  return kAsciiCodePage;
}

std::string ConvertToCodeset(const std::string& text, unsigned code_page,
                             const std::string& codeset) {
  // Through UTF-32, so that an invalid byte and a character the codeset lacks are told
  // apart and each is stepped over whole.
  unique_iconv decoder(iconv_open("UTF-32LE", IconvNameForCodePage(code_page).c_str()));
  unique_iconv encoder(iconv_open(codeset.c_str(), "UTF-32LE"));
  if (!decoder.valid() || !encoder.valid()) return ReplacingAllButAscii(text);
  constexpr std::string_view kQuestionMark32("?\0\0\0", 4);
  std::string wide = Convert(decoder, text, 1, kQuestionMark32);
  return Convert(encoder, wide, 4, "?");
}

std::optional<std::string> ConvertFromUtf8Strictly(const std::string& text, unsigned code_page) {
  unique_iconv encoder(iconv_open(IconvNameForCodePage(code_page).c_str(), "UTF-8"));
  if (!encoder.valid()) return std::nullopt;
  bool replaced = false;
  std::string output = Convert(encoder, text, 1, "", &replaced);
  if (replaced) return std::nullopt;
  return output;
}

// The locale is asked through a locale object of its own instead of setlocale(), which
// would switch the whole process, number formats included, to the user's conventions.
std::string UserCodeset() {
  unique_locale user(newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0)));
  if (user) return nl_langinfo_l(CODESET, user.get());
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view name = value;
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) break;
    return std::string(name.substr(dot + 1, name.find('@', dot) - dot - 1));
  }
  return "ANSI_X3.4-1968";
}

Locale& SystemLocale() {
  static PosixLocale locale;
  return locale;
}
