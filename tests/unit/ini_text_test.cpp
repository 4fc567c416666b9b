/*
 * Pins down ReadIniValue, the reader used for the language files. A table of texts, each with a
 * section, a key and the expected value, covers line ends, white space, case, sections,
 * duplicates, comments, quotes, NUL bytes, the 2048-character buffer and empty names. On Windows
 * each case is also written to its own file and read with GetPrivateProfileStringA, which holds
 * the two readers to one answer. IsBlankIniName decides which names count as empty.
 */
#include "common/ini_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#endif

using namespace std::string_literals;

namespace {

// The std::string fields, filled from literals with the s suffix, keep NUL bytes inside texts and
// names. A plain char pointer would end at the first NUL, and those cases would test something
// else.
struct IniCase {
  const char* what;
  std::string text;
  std::string section;
  std::string key;
  std::string expected;
};

// Each case was first read with GetPrivateProfileStringA (under Wine); the Windows
// build checks them against it again.
const IniCase kCases[] = {
    // Lines
    {"CR LF", "[s]\r\nk=v\r\n", "s", "k", "v"},
    {"LF alone", "[s]\nk=v\n", "s", "k", "v"},
    {"CR alone", "[s]\rk=v\rj=w\r", "s", "j", "w"},
    {"a lone CR in an LF file", "[s]\nk=1\rj=2\n", "s", "j", "2"},
    {"no line end at the end", "[s]\nk=v", "s", "k", "v"},
    {"CR CR LF", "[s]\r\r\nk=v\r\r\n", "s", "k", "v"},
    {"blank lines, tabs", "\r\n[s]\r\n\r\n\t k\t=\tv\t\r\n", "s", "k", "v"},
    {"spaces around all", "  [s]  \n  k  =  v  \n", "s", "k", "v"},
    {"inner white space stays", "[s]\nk=a \t b\n", "s", "k", "a \t b"},
    {"VT, FF and Ctrl-Z are white space", "[s]\nk= \x0b\x0cv\x0b\x1a \n", "s", "k", "v"},
    {"Ctrl-Z in a name", "[s]\nk\x1a=v\n", "s", "k", "v"},
    {"Ctrl-Z before a header", "\x1a[s]\nk=v\n", "s", "k", "v"},
    {"other controls stay", "[s]\nk=\x01v\x1f\n", "s", "k", "\x01v\x1f"},
    {"a control in a key name", "[s]\n\x01k=v\n", "s", "k", ""},
    {"no-break space stays", "[s]\nk=\xa0v\xa0\n", "s", "k", "\xa0v\xa0"},
    {"UTF-8 byte order mark", "\xef\xbb\xbf[s]\r\nk=v\r\n", "s", "k", "v"},
    // Case
    {"names in the file in capitals", "[S]\r\nK=v\r\n", "s", "k", "v"},
    {"names asked for in capitals", "[s]\nk=v\n", "S", "K", "v"},
    {"only ASCII letters fold", "[\xc9]\nk=v\n", "\xe9", "k", ""},
    // Sections
    {"spaces inside the brackets", "[ s ]\nk=v\n", "s", "k", "v"},
    {"a space in the name", "[my s]\nk=v\n", "my s", "k", "v"},
    {"two spaces are not one", "[my  s]\nk=v\n", "my s", "k", ""},
    {"text after the bracket", "[s] junk\nk=v\n", "s", "k", "v"},
    {"the last bracket closes", "[a]b]\nk=v\n", "a]b", "k", "v"},
    {"a bracket as the name", "[s]\n[]]\nk=v\n", "]", "k", "v"},
    {"an unclosed header is a key line", "[s]\n[t\nk=v\n", "s", "k", "v"},
    {"an unclosed header as a key", "[s]\n[t=x\n", "s", "[t", "x"},
    {"quotes are part of a section name", "[\"s\"]\nk=v\n", "s", "k", ""},
    {"section asked for with spaces", "[s]\nk=v\n", " s ", "k", "v"},
    {"key asked for with white space", "[s]\nk=v\n", "s", "\tk\n", "v"},
    {"key in another section", "[s]\n[t]\nk=v\n", "s", "k", ""},
    {"keys before any section", "k=v\n[s]\n", "s", "k", ""},
    {"missing section", "[s]\nk=v\n", "t", "k", ""},
    {"missing key", "[s]\nk=v\n", "s", "j", ""},
    {"empty text", "", "s", "k", ""},
    // Duplicates: the first wins
    {"a key twice", "[s]\nk=1\nk=2\n", "s", "k", "1"},
    {"a section twice: only the first counts", "[s]\na=1\n[t]\nb=3\n[s]\nb=2\n", "s", "b", ""},
    {"a section twice, first one read", "[s]\na=1\n[t]\nb=3\n[S]\nb=2\n", "s", "a", "1"},
    {"a key line without = first", "[s]\nk\nk=v\n", "s", "k", ""},
    // Lines without "=", comments
    {"a key without =", "[s]\nk\n", "s", "k", ""},
    {"a key with an empty value", "[s]\nk=\n", "s", "k", ""},
    {"a comment line", "[s]\n;k=v\n", "s", "k", ""},
    {"a comment line's own name", "[s]\n;k=v\n", "s", ";k", "v"},
    {"# starts no comment", "[s]\n#k=v\n", "s", "#k", "v"},
    {"no comments at the end of a value", "[s]\nk=v ; c\n", "s", "k", "v ; c"},
    // Values
    {"the first = divides", "[s]\nk==v\n", "s", "k", "=v"},
    {"a space in a key name", "[s]\nmy key=v\n", "s", "my key", "v"},
    {"double quotes", "[s]\nk=\"v\"\n", "s", "k", "v"},
    {"single quotes", "[s]\nk='v'\n", "s", "k", "v"},
    {"quotes after spaces", "[s]\nk = \"v\"   \n", "s", "k", "v"},
    {"spaces inside quotes stay", "[s]\nk=\" v \"\n", "s", "k", " v "},
    {"an opening quote alone", "[s]\nk=\"v\n", "s", "k", "\"v"},
    {"one quote", "[s]\nk=\"\n", "s", "k", "\""},
    {"two double quotes", "[s]\nk=\"\"\n", "s", "k", ""},
    {"two single quotes", "[s]\nk=''\n", "s", "k", ""},
    {"a quote inside", "[s]\nk=\"a\"b\"\n", "s", "k", "a\"b"},
    {"quotes that differ", "[s]\nk=\"v'\n", "s", "k", "\"v'"},
    {"text after the closing quote", "[s]\nk=\"v\" x\n", "s", "k", "\"v\" x"},
    {"quotes around a key name stay", "[s]\n\"k\"=v\n", "s", "k", ""},
    {"GBK bytes", "[s]\nk=\xd6\xd0\xce\xc4\n", "s", "k", "\xd6\xd0\xce\xc4"},
    {"Big5 bytes", "[s]\nk=\xa4\xa4\xa4\xe5\n", "s", "k", "\xa4\xa4\xa4\xe5"},
    {"bytes unused in code page 1252", "[s]\nk=\x81\x8d\x8f\x90\x9d\n", "s", "k",
     "\x81\x8d\x8f\x90\x9d"},
    // NUL bytes end names and values, as C strings
    {"NUL in a value", "[s]\nk=a\0b\n"s, "s", "k", "a"},
    {"NUL in a key name", "[s]\nab\0cd=1\n"s, "s", "ab", "1"},
    {"NUL before a key name", "[s]\n\0k=v\n"s, "s", "k", ""},
    {"NUL in a section name", "[s\0x]\nk=v\n"s, "s", "k", "v"},
    {"NUL inside quotes", "[s]\nk=\"a\0b\"\n"s, "s", "k", "\"a"},
    {"NUL in the name asked for", "[s]\nk=v\n", "s\0x"s, "k", "v"},
    // The 2048-character buffer
    {"2047 characters", "[s]\nk=" + std::string(2047, 'x') + "\n", "s", "k",
     std::string(2047, 'x')},
    {"2048 characters", "[s]\nk=" + std::string(2047, 'x') + "y\n", "s", "k",
     std::string(2047, 'x')},
    {"3000 characters", "[s]\nk=" + std::string(3000, 'x') + "\n", "s", "k",
     std::string(2047, 'x')},
    {"an opening quote counts", "[s]\nk=\"" + std::string(2048, 'x') + "\n", "s", "k",
     "\"" + std::string(2046, 'x')},
    {"2046 characters in quotes", "[s]\nk=\"" + std::string(2046, 'x') + "\"\n", "s", "k",
     std::string(2046, 'x')},
    // Empty names
    {"empty section", "[]\nk=v\n", "", "k", ""},
    {"empty key", "[s]\n=v\n", "s", "", ""},
    {"blank key", "[s]\n=v\n", "s", " ", ""},
    {"blank section", "k=v\n[s]\n", "\t", "k", ""},
};

TEST(IniText, ReadsValuesAsTheProfileFunctionsDo) {
  // An empty expected value stands for a missing section or key as well as for an empty value,
  // since the reader returns the same empty string for each.
  for (const IniCase& c : kCases)
    EXPECT_EQ(ReadIniValue(c.text, c.section, c.key), c.expected) << c.what;
}

#ifdef _WIN32
// The language files are read by our own reader on every system; the table above is
// checked against GetPrivateProfileStringA itself, so the two read alike.
std::string SystemProfileValue(const std::string& path, const std::string& section,
                               const std::string& key) {
  // Empty names would make the call enumerate instead of read.
  if (IsBlankIniName(section) || IsBlankIniName(key)) return std::string();
  char buffer[kIniBufferSize];
  // The empty default makes a missing key read as an empty string, matching what the reader gives.
  DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer,
                                          sizeof buffer, path.c_str());
  // The returned length excludes the terminating NUL. It is used only when it is below the
  // buffer's size; otherwise the value is empty.
  return std::string(buffer, length < sizeof buffer ? length : 0);
}

TEST(IniText, TheSystemsProfileFunctionsAgree) {
  TempDir dir;
  // Numbers the files case1.ini, case2.ini and so on, one for each table entry.
  int n = 0;
  for (const IniCase& c : kCases) {
    // A file per case: the profile functions may cache a file they have read.
    const std::string path = dir.WriteFile("case" + std::to_string(++n) + ".ini", c.text);
    EXPECT_EQ(SystemProfileValue(path, c.section, c.key), c.expected) << c.what;
  }
}
#endif

// Wine's GetPrivateProfileStringA returns 2046 characters here, one fewer than the
// buffer holds; the reader keeps all that fits, as it does without quotes.
TEST(IniText, QuotedValueOfExactlyTheBufferKeepsAll2047) {
  std::string value(2047, 'x');
  // With its quotes the value is 2049 characters, two more than the 2047 unquoted characters kept.
  // The quotes are dropped, and all 2047 inner characters must come back.
  EXPECT_EQ(ReadIniValue("[s]\nk=\"" + value + "\"\n", "s", "k"), value);
}

TEST(IniText, BlankNames) {
  // Blank names include an empty name, white space only, Ctrl-Z alone (which the table treats as
  // white space) and a name beginning with NUL, which ends it at length zero.
  const std::string names[] = {"", " ", "\t\r\n", "\x1a", "\0s"s};
  for (const std::string& name : names) EXPECT_TRUE(IsBlankIniName(name)) << name;
  // Inner text makes a name non-blank, and a control character that is not white space counts as
  // text.
  EXPECT_FALSE(IsBlankIniName(" s "));
  EXPECT_FALSE(IsBlankIniName("\x01"));
}

}  // namespace
