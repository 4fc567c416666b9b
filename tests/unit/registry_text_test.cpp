/*
 * Checks RegistryText, an in-memory store that reads and writes text laid out like a registry
 * export, with bracketed key lines followed by "name"="value" lines and @ for the unnamed value.
 * Each test builds a store from text or empty, changes it with WriteString or AddKey, reads it
 * with ReadString, ReadDword or HasKey, and compares ToString with exact expected text. Keys and
 * names match regardless of case, and the last repeated value wins. Lines the parser does not
 * understand are ignored when reading but written back verbatim.
 */
#include "common/registry_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const char kKey[] = "Software\\Quillmere\\Vantorelle";

// Keys are separated by one blank line and an empty name is written as @. Each backslash and quote
// in a value gains a backslash, so the Path value's two backslashes and two quotes each double up
// in the expected text.
TEST(RegistryText, WritesInTheShapeOfARegistryExport) {
  RegistryText store;
  store.WriteString(kKey, "LanguageFile", "English.ini");
  store.WriteString(kKey, "", "default");
  store.WriteString("Software\\Other", "Path", "C:\\Program Files\\\"Q\"");
  EXPECT_EQ(store.ToString(),
            "[Software\\Quillmere\\Vantorelle]\n"
            "\"LanguageFile\"=\"English.ini\"\n"
            "@=\"default\"\n"
            "\n"
            "[Software\\Other]\n"
            "\"Path\"=\"C:\\\\Program Files\\\\\\\"Q\\\"\"\n");
}

// Each value is also used as its own name, so names and values go through the same escaping.
TEST(RegistryText, EveryByteStringRoundTrips) {
  const std::string values[] = {
      "",
      "English.ini",
      "C:\\Languages\\",
      "say \"hi\"",
      "a=b",
      "\"quoted\"",
      "\\\"",
      "\\x41 stays as written",
      "line one\r\nline two\ttab",
      std::string("nul\0inside", 10),
      "\xb2\xe2\xca\xd4 (GBK bytes)",
      " spaces around ",
      "@",
      "[Not\\A\\Key]",
  };
  for (const std::string& value : values) {
    RegistryText store;
    store.WriteString(kKey, value, value);
    const std::string text = store.ToString();
    // Exactly two line breaks show that a CR or LF inside the value is written escaped, so the
    // whole value stays on one line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "one key line, one value line";
    // Reparsing must give back the value byte for byte and then write identical text again.
    RegistryText reread(text);
    EXPECT_EQ(reread.ReadString(kKey, value), value) << text;
    EXPECT_EQ(reread.ToString(), text);
  }
}

TEST(RegistryText, MatchesKeysAndNamesWithoutRegardToCase) {
  RegistryText store("[Software\\Quillmere\\Vantorelle]\n\"LanguageFile\"=\"ChineseGB.ini\"\n");
  EXPECT_EQ(store.ReadString("SOFTWARE\\quillmere\\VANTORELLE", "languagefile"), "ChineseGB.ini");
  // The match ignores case, but the name is written as spelled in this call and the key line keeps
  // its first spelling.
  store.WriteString("software\\QUILLMERE\\vantorelle", "LANGUAGEFILE", "English.ini");
  EXPECT_EQ(store.ReadString(kKey, "LanguageFile"), "English.ini");
  EXPECT_EQ(store.ToString(),
            "[Software\\Quillmere\\Vantorelle]\n\"LANGUAGEFILE\"=\"English.ini\"\n");
}

// Missing names, values of another type, names under a parent key and an absent @ value all give
// nullopt, while a present empty value gives "".
TEST(RegistryText, TellsAbsentAndNonStringValuesApart) {
  RegistryText store(
      "[Software\\Quillmere\\Vantorelle]\n"
      "\"Count\"=dword:00000001\n"
      "\"Empty\"=\"\"\n");
  EXPECT_EQ(store.ReadString(kKey, "Missing"), std::nullopt);
  EXPECT_EQ(store.ReadString(kKey, "Count"), std::nullopt);
  EXPECT_EQ(store.ReadString(kKey, "Empty"), "");
  EXPECT_EQ(store.ReadString("Software\\Quillmere", "Empty"), std::nullopt);
  EXPECT_EQ(store.ReadString(kKey, ""), std::nullopt);
}

// Only a dword: prefix in any case, followed by exactly eight hex digits with no sign, is read.
// For Twice the later line's 2 wins, and ReadString never returns a dword.
TEST(RegistryText, ReadsDwordsAsARegistryExportWritesThem) {
  RegistryText store(
      "[Software\\Quillmere\\Vantorelle]\n"
      "\"Flags\"=dword:00000400\n"
      "\"Top\"=DWORD:FFFFFFFF\n"
      "\"Short\"=dword:400\n"
      "\"Long\"=dword:000000400\n"
      "\"Sign\"=dword:-0000400\n"
      "\"Text\"=\"1024\"\n"
      "\"Bytes\"=hex:00,04,00,00\n"
      "\"Twice\"=dword:00000001\n"
      "\"Twice\"=dword:00000002\n");
  const struct {
    const char* name;
    std::optional<uint32_t> dword;
  } cases[] = {{"Flags", 0x400u},      {"flags", 0x400u},       {"Top", 0xFFFFFFFFu},
               {"Short", std::nullopt}, {"Long", std::nullopt},  {"Sign", std::nullopt},
               {"Text", std::nullopt},  {"Bytes", std::nullopt}, {"Twice", 2u},
               {"Missing", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(store.ReadDword(kKey, c.name), c.dword) << c.name;
  EXPECT_EQ(store.ReadString(kKey, "Flags"), std::nullopt);
}

// A key is present if it or any key below it appears, matched on whole backslash-separated parts.
// The empty path is present whenever any key exists.
TEST(RegistryText, KeysExistWithTheKeysBelowThem) {
  RegistryText store("[Software\\Quillmere\\Vantorelle]\n");
  EXPECT_TRUE(store.HasKey(kKey));
  EXPECT_TRUE(store.HasKey("software\\quillmere"));
  EXPECT_TRUE(store.HasKey("Software"));
  EXPECT_TRUE(store.HasKey(""));
  EXPECT_FALSE(store.HasKey("Software\\Quill"));
  EXPECT_FALSE(store.HasKey("Software\\Quillmere\\Vantorelle\\Sub"));
  EXPECT_FALSE(RegistryText().HasKey("Software"));
}

// A key is appended after a blank line only when neither it nor a key below it exists.
TEST(RegistryText, AddKeyAddsOnlyMissingKeys) {
  RegistryText store("[Software\\Quillmere\\Vantorelle]\n");
  store.AddKey("SOFTWARE\\Quillmere\\Vantorelle");
  store.AddKey("Software\\Quillmere");
  EXPECT_EQ(store.ToString(), "[Software\\Quillmere\\Vantorelle]\n");
  store.AddKey("Software\\Other");
  EXPECT_EQ(store.ToString(), "[Software\\Quillmere\\Vantorelle]\n\n[Software\\Other]\n");
}

// The new value goes after the key's last value line, ahead of the blank line and the comment that
// open the next section.
TEST(RegistryText, ANewValueJoinsItsKeyBeforeTheBlankLineThatEndsIt) {
  RegistryText store(
      "[Software\\Quillmere\\Vantorelle]\n"
      "\"A\"=\"1\"\n"
      "\n"
      "; the next one\n"
      "[Software\\Other]\n");
  store.WriteString(kKey, "B", "2");
  EXPECT_EQ(store.ToString(),
            "[Software\\Quillmere\\Vantorelle]\n"
            "\"A\"=\"1\"\n"
            "\"B\"=\"2\"\n"
            "\n"
            "; the next one\n"
            "[Software\\Other]\n");
}

// The read takes the later, differently cased section. The write removes the earlier line and
// rewrites the later one, keeping both key lines.
TEST(RegistryText, TheLastOfRepeatedValuesCountsAndAWriteLeavesOne) {
  RegistryText store(
      "[Software\\Quillmere\\Vantorelle]\n"
      "\"LanguageFile\"=\"ChineseGB.ini\"\n"
      "[software\\quillmere\\vantorelle]\n"
      "\"languagefile\"=\"ChineseBig5.ini\"\n");
  EXPECT_EQ(store.ReadString(kKey, "LanguageFile"), "ChineseBig5.ini");
  store.WriteString(kKey, "LanguageFile", "English.ini");
  EXPECT_EQ(store.ToString(),
            "[Software\\Quillmere\\Vantorelle]\n"
            "[software\\quillmere\\vantorelle]\n"
            "\"LanguageFile\"=\"English.ini\"\n");
}

TEST(RegistryText, AWriteReplacesAValueOfAnotherType) {
  RegistryText store("[Software\\Quillmere\\Vantorelle]\n\"LanguageFile\"=dword:00000001\n");
  store.WriteString(kKey, "LanguageFile", "English.ini");
  EXPECT_EQ(store.ReadString(kKey, "LanguageFile"), "English.ini");
  EXPECT_EQ(store.ToString(),
            "[Software\\Quillmere\\Vantorelle]\n\"LanguageFile\"=\"English.ini\"\n");
}

// A header line, CRLF endings and surrounding spaces and tabs are tolerated. A backslash before a
// non-escape character such as \T or \n stays as written, two hex digits after \x are decoded, and
// \xZZ is kept.
TEST(RegistryText, ReadsHandWrittenLinesLeniently) {
  RegistryText store(
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "  [Software\\Quillmere\\Vantorelle]  \r\n"
      "  \"LanguageFile\" = \"English.ini\"\t\r\n"
      "\"Folder\"=\"C:\\Temp\\new\"\r\n"
      "\"Escaped\"=\"\\x41\\x4a\\xZZ\"\r\n");
  EXPECT_EQ(store.ReadString(kKey, "LanguageFile"), "English.ini");
  EXPECT_EQ(store.ReadString(kKey, "Folder"), "C:\\Temp\\new");
  EXPECT_EQ(store.ReadString(kKey, "Escaped"), "AJ\\xZZ");
}

// Broken key lines, unclosed or trailing values, bare names and binary bytes are ignored on read,
// but ToString reproduces them unchanged.
TEST(RegistryText, KeepsLinesItDoesNotUnderstandAndIgnoresThem) {
  const std::string damaged =
      "; written by hand\n"
      "\"Orphan\"=\"no key above\"\n"
      "[Software\\Quillmere\\Vantorelle\n"
      "[Software\\Quillmere\\Vantorelle]\n"
      "\"Unclosed\"=\"English.ini\n"
      "\"Trailing\"=\"a\" b\n"
      "LanguageFile=English.ini\n"
      "=\n"
      "\"\n"
      "@\n"
      "@=\n"
      "\\\n" +
      std::string("\0\x01\xff binary", 10) +
      "\n"
      "\"LanguageFile\"=\"ChineseGB.ini\"\n";
  RegistryText store(damaged);
  EXPECT_EQ(store.ReadString(kKey, "LanguageFile"), "ChineseGB.ini");
  EXPECT_EQ(store.ReadString(kKey, "Unclosed"), std::nullopt);
  EXPECT_EQ(store.ReadString(kKey, "Trailing"), std::nullopt);
  EXPECT_EQ(store.ReadString(kKey, ""), std::nullopt);
  EXPECT_EQ(store.ReadString("", "Orphan"), std::nullopt);
  EXPECT_FALSE(store.HasKey("Software\\Quillmere\\Vantorelle\n"));
  EXPECT_EQ(store.ToString(), damaged);

  store.WriteString(kKey, "LanguageFile", "English.ini");
  std::string expected = damaged;
  // 30 is the old line's length: 14 for the quoted name, 1 for =, and 15 for the quoted value.
  expected.replace(expected.find("\"LanguageFile\"=\"ChineseGB.ini\""), 30,
                   "\"LanguageFile\"=\"English.ini\"");
  EXPECT_EQ(store.ToString(), expected);
}

TEST(RegistryText, ATextWithoutAFinalLineBreakGainsOne) {
  RegistryText store("[Software\\Quillmere\\Vantorelle]\n\"A\"=\"1\"");
  EXPECT_EQ(store.ReadString(kKey, "A"), "1");
  EXPECT_EQ(store.ToString(), "[Software\\Quillmere\\Vantorelle]\n\"A\"=\"1\"\n");
}

// Paths holding CR, LF or NUL are refused here, while brackets, quotes and equals signs pass.
TEST(RegistryText, KeyPathsThatWouldBreakTheirLineCannotBeStored) {
  EXPECT_TRUE(RegistryText::IsStorableKeyPath(kKey));
  EXPECT_TRUE(RegistryText::IsStorableKeyPath("Odd ] [ \" = names"));
  EXPECT_FALSE(RegistryText::IsStorableKeyPath("Software\nInjected"));
  EXPECT_FALSE(RegistryText::IsStorableKeyPath("Software\r"));
  EXPECT_FALSE(RegistryText::IsStorableKeyPath(std::string("Soft\0ware", 9)));
}

}  // namespace
