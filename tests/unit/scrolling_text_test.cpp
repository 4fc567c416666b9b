/*
 * Checks the scrolling-text page's OK press. The memo is converted from the presentation's code
 * page to UTF-8 unless it is already declared UTF-8. It is written with a byte-order mark and a
 * final CRLF to the next free TextNNN.txt in the folder. The player template is copied beside it
 * when no Scrolling.swf exists, and the TInsertRequest is filled with the bare file name and the
 * text settings. Tests run against the real file system in temporary folders and against fakes
 * that record files, prompts and conversions.
 */
#include "dialog/preparation/scrolling_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/ports/file_system.h"
#include "dialog/preparation/ok_handler.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

// The UTF-8 byte-order mark that starts every written text file.
const std::string kBom = "\xEF\xBB\xBF";

// The page at its reset with `text` typed into the memo.
ScrollingTextPage Memo(const std::string& text) {
  // A default-constructed page is the reset state, so only the memo differs.
  ScrollingTextPage page;
  page.text = text;
  return page;
}

// The colour box holds red in its low byte and blue in its third byte. The result swaps them and
// drops the top byte, so 0x02563412 becomes 0x00123456.
TEST(ScrollingText, TheColourBoxValueBecomesRedGreenBlue) {
  const struct {
    const char* colour;
    uint32_t color_box;
    uint32_t text_color;
  } cases[] = {
      {"pure red", 0x000000FF, 0x00FF0000},
      {"pure blue", 0x00FF0000, 0x000000FF},
      {"green", 0x00008000, 0x00008000},
      {"white", 0x00FFFFFF, 0x00FFFFFF},
      {"cream", 0x00F0FBFF, 0x00FFFBF0},
      {"a marker in the top byte is dropped", 0x02563412, 0x00123456},
      // Its index, not the colour the system shows for it.
      {"the system colour of index 5", 0xFF000005, 0x00050000},
  };
  for (const auto& test : cases)
    EXPECT_EQ(TemplateTextColor(test.color_box), test.text_color) << test.colour;
}

// The text file on disk, converted by the running system's own code-page tables.
TEST(ScrollingText, WritesTheMemoAsUtf8WithItsMarkAndALineBreak) {
  // A CRLF is always appended, even after a memo that is empty or already ends in one.
  const struct {
    const char* what;
    unsigned code_page;
    std::string memo;
    std::string file;
  } cases[] = {
      {"Hello", 1252, "Hello", kBom + "Hello\r\n"},
      {"a trailing line break", 1252, "one\r\ntwo\r\n", kBom + "one\r\ntwo\r\n\r\n"},
      {"an empty memo", 1252, "", kBom + "\r\n"},
      {"Western European", 1252, "caf\xE9 \x80", kBom + "caf\xC3\xA9 \xE2\x82\xAC\r\n"},
      {"Simplified Chinese", 936, "\xC4\xE3\xBA\xC3", kBom + "\xE4\xBD\xA0\xE5\xA5\xBD\r\n"},
      {"Traditional Chinese", 950, "\xA7\x41\xA6\x6E", kBom + "\xE4\xBD\xA0\xE5\xA5\xBD\r\n"},
      {"UTF-8 stays as it is", 65001, "\xE4\xBD\xA0", kBom + "\xE4\xBD\xA0\r\n"},
  };
  LanguageFileForTests language;
  FakeTemplateStore templates;
  templates.Add("Scrolling", "scrolling player");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    TempDir folder;
    FakePrompt prompt;
    // The real file system writes into a temporary folder, with test.code_page as the
    // presentation's code page.
    Preparation prep = PreparationForTests(SystemFileSystem(), templates, prompt, language.language(), folder.path(),
                     test.code_page);
    TInsertRequest request = ResetRequest();
    ASSERT_TRUE(PressOk(Memo(test.memo), prep, request).ok());
    EXPECT_EQ(ReadWholeFile(folder.path() + "Text001.txt"), test.file);
  }
  // "Hello" plus CRLF is 7 bytes and the mark is 3, so ScrollingTextFileText returns the text
  // without the mark.
  EXPECT_EQ(ScrollingTextFileText("Hello").size() + kBom.size(), 10u);
}

// The window hands its box's Unicode text as UTF-8: it reaches the file as it is,
// whatever the presentation's code page, and no character turns into a question mark.
TEST(ScrollingText, TextHandedAsUtf8IsWrittenAsItIsWhateverTheCodePage) {
  const struct {
    const char* what;
    unsigned code_page;
    std::string memo;
  } cases[] = {
      {"Thai on a Western European system", 1252, "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1"},
      {"Chinese on a Simplified Chinese system", 936, "\xE4\xBD\xA0\xE5\xA5\xBD"},
      {"Euro sign and Cyrillic on a Traditional Chinese system", 950,
       "\xE2\x82\xAC \xD0\x96"},
  };
  LanguageFileForTests language;
  FakeTemplateStore templates;
  templates.Add("Scrolling", "scrolling player");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    TempDir folder;
    FakePrompt prompt;
    Preparation prep = PreparationForTests(SystemFileSystem(), templates, prompt,
                                           language.language(), folder.path(), test.code_page);
    ScrollingTextPage page = Memo(test.memo);
    // Declaring the memo as UTF-8 skips conversion whatever the code page.
    page.text_code_page = kUtf8CodePage;
    TInsertRequest request = ResetRequest();
    ASSERT_TRUE(PressOk(page, prep, request).ok());
    EXPECT_EQ(ReadWholeFile(folder.path() + "Text001.txt"), kBom + test.memo + "\r\n");
  }
}

class ScrollingTextOnDisk : public PreparationOnDisk {
 protected:
  // The template is registered under an upper-case name, yet the expected player file is
  // Scrolling.swf.
  ScrollingTextOnDisk() { templates_.Add("SCROLLING", "scrolling player"); }

  void WriteInFolder(const std::string& name, const std::string& contents) {
    ASSERT_TRUE(SystemFileSystem().WriteWholeFile(folder_ + name, contents, nullptr));
  }
};

TEST_F(ScrollingTextOnDisk, FillsTheRequestWithTheBareNameAndTheTextSettings) {
  // 0x000000FF in the colour box is red, which the request stores as 0x00FF0000.
  const ScrollingTextPage page{"Hello", "Times New Roman", true, false, 30, 1, 0x000000FF};
  TInsertRequest request;
  ASSERT_TRUE(Press(page, &request).ok());

  // MediaPath holds only the file name, while PlayerPath holds the full path in the folder.
  TInsertRequest expected = ResetRequest();
  expected.Confirmed = 1;
  expected.Kind = ScrollingText;
  std::strcpy(expected.MediaPath, "Text001.txt");
  std::strcpy(expected.PlayerPath, (folder_ + "Scrolling.swf").c_str());
  std::strcpy(expected.FontName, "Times New Roman");
  expected.Bold = 1;
  expected.FontSize = 30;
  expected.Leading = 1;
  expected.TextColor = 0x00FF0000;
  EXPECT_TRUE(SameRecord(request, expected))
      << request.MediaPath << " " << request.PlayerPath << " " << request.FontName;
  EXPECT_EQ(ReadWholeFile(folder_ + "Scrolling.swf"), "scrolling player");
  EXPECT_TRUE(prompt_.messages().empty());
}

// Every text gets a file of its own; the template already there serves them all.
TEST_F(ScrollingTextOnDisk, EachPressTakesTheNextFreeNumberAndKeepsTheTemplate) {
  // Because Text001.txt is taken, numbering continues from 002. The existing Scrolling.swf is kept
  // rather than replaced by the template.
  WriteInFolder("Text001.txt", "another object's text");
  WriteInFolder("Scrolling.swf", "not the template, kept");
  const char* expected_names[] = {"Text002.txt", "Text003.txt"};
  for (const char* expected : expected_names) {
    TInsertRequest request;
    ASSERT_TRUE(Press(Memo(expected), &request).ok());
    EXPECT_STREQ(request.MediaPath, expected);
    EXPECT_EQ(ReadWholeFile(folder_ + expected), kBom + expected + "\r\n");
  }
  EXPECT_EQ(ReadWholeFile(folder_ + "Text001.txt"), "another object's text");
  EXPECT_EQ(ReadWholeFile(folder_ + "Scrolling.swf"), "not the template, kept");
}

// The fake converter records each code page requested. The file holds whatever the fake returns,
// after the mark.
TEST(ScrollingText, ConvertsFromThePresentationsCodePage) {
  FakeFileSystem files;
  FakeCodePageConverter converter;
  LanguageFileForTests language;
  FakeTemplateStore templates;
  templates.Add("Scrolling", "player");
  FakePrompt prompt;
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), "C:\\Talks\\", 936,
                   FolderRule::kTextIgnoringCase, converter);
  TInsertRequest request = ResetRequest();
  ASSERT_TRUE(PressOk(Memo("\xE9"), prep, request).ok());
  EXPECT_EQ(converter.code_pages(), std::vector<unsigned>{936});
  EXPECT_EQ(files.Contents("C:\\Talks\\Text001.txt"), kBom + "\xC3\xA9\r\n");
}

// Without a Scrolling template the press fails before any file is written, and the request ends as
// StoppedRequest.
TEST(ScrollingText, WithoutItsTemplateNothingIsWritten) {
  FakeFileSystem files;
  LanguageFileForTests language;
  FakeTemplateStore templates;
  FakePrompt prompt;
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), "C:\\Talks\\");
  TInsertRequest request = ResetRequest();
  EXPECT_EQ(PressOk(Memo("Hello"), prep, request).outcome, OkOutcome::kFailed);
  EXPECT_EQ(files.file_count(), 0u);
  EXPECT_TRUE(SameRecord(request, StoppedRequest()));
}

}  // namespace
