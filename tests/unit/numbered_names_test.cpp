/*
 * Tests the numbered names the preparation step hands out: a stem, three digits and a suffix.
 * NumberedName only formats a name. FirstFreeName scans a real folder for the lowest number under
 * which no file or folder exists. ChooseNumberedName asks the preparation's file system and, when
 * all numbers are taken, refuses through the prompt and leaves the name and the folder untouched.
 * The fixture fills a fake folder, while the other tests write to a temporary folder on disk.
 */
#include "dialog/preparation/numbered_names.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ports/file_system.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

TEST(NumberedNames, ThreeDigitsBetweenStemAndSuffix) {
  const struct {
    NumberedSeries series;
    int number;
    const char* name;
  } cases[] = {
      {kTextFiles, 1, "Text001.txt"},     {kAlbumFolders, 42, "Images042"},
      {kWebPages, 100, "Browser100.htm"}, {kTextFiles, 9, "Text009.txt"},
      {kTextFiles, 10, "Text010.txt"},    {kAlbumFolders, 999, "Images999"},
  };
  // Numbers are zero-padded to three digits: 9 becomes 009, and 100 is used as it is.
  for (const auto& test : cases) EXPECT_EQ(NumberedName(test.series, test.number), test.name);
}

// A folder named Text002.txt still blocks that name, and a file named Images002 blocks the album
// folder name. Whatever the entry's kind, its name is taken.
TEST(NumberedNames, TakesTheFirstNameUnderWhichNothingLies) {
  TempDir folder;
  FileSystem& files = SystemFileSystem();
  folder.WriteFile("Text001.txt", "x");
  folder.WriteFile("Text003.txt", "x");
  ASSERT_TRUE(files.CreateFolder(folder.path() + "Text002.txt", nullptr));
  ASSERT_TRUE(files.CreateFolder(folder.path() + "Images001", nullptr));
  folder.WriteFile("Images002", "a file where a folder would go");
  // On Windows, names match without regard to case, so text004.txt blocks Text004.txt and the next
  // free name is Text005.txt. Elsewhere Text004.txt stays free.
  folder.WriteFile("text004.txt", "x");  // another name where case counts
  const struct {
    NumberedSeries series;
    const char* expected;
  } cases[] = {
#ifdef _WIN32
      {kTextFiles, "Text005.txt"},
#else
      {kTextFiles, "Text004.txt"},
#endif
      {kAlbumFolders, "Images003"},
      {kWebPages, "Browser001.htm"},
  };
  // Nothing is named Browser yet, so the web page series starts at 001.
  for (const auto& test : cases)
    EXPECT_EQ(FirstFreeName(files, folder.path(), test.series), test.expected);
}

class NumberedNamesFull : public ::testing::Test {
 protected:
  NumberedNamesFull() {
    for (int number = 1; number <= 999; ++number)
      files_.AddFile("C:\\Talks\\" + NumberedName(kTextFiles, number), "someone's text");
  }
  FakeFileSystem files_;
  FakeTemplateStore templates_;
  FakePrompt prompt_;
  LanguageFileForTests language_;
  Preparation prep_ = PreparationForTests(files_, templates_, prompt_, language_.language(), "C:\\Talks\\");
};

// On refusal, the out name keeps its old value and exactly one message names the first number and
// the folder. Text999.txt keeps its contents, so nothing was overwritten.
TEST_F(NumberedNamesFull, AllNineHundredNinetyNineTakenIsRefused) {
  std::string name = "unchanged";
  EXPECT_EQ(ChooseNumberedName(prep_, kTextFiles, &name).outcome, OkOutcome::kRefused);
  EXPECT_EQ(name, "unchanged");
  ASSERT_EQ(prompt_.messages().size(), 1u);
  EXPECT_EQ(prompt_.messages()[0].text, "From <Text001.txt> on, <C:\\Talks\\> is full ([xxx]).");
  EXPECT_EQ(files_.Contents("C:\\Talks\\Text999.txt"), "someone's text");
}

// Images998 is a file and Images001 to Images997 are folders, which leaves only 999 free. It is
// chosen without any message.
TEST_F(NumberedNamesFull, TheLastFreeNumberIsStillUsed) {
  files_.AddFile("C:\\Talks\\Images998", "x");
  for (int number = 1; number <= 997; ++number)
    files_.AddDirectory("C:\\Talks\\" + NumberedName(kAlbumFolders, number));
  std::string name;
  ASSERT_TRUE(ChooseNumberedName(prep_, kAlbumFolders, &name).ok());
  EXPECT_EQ(name, "Images999");
  EXPECT_TRUE(prompt_.messages().empty());
}

// This is the same refusal against a real folder filled up to kLastNumber.
TEST(NumberedNames, AFullFolderOnDiskIsRefusedAndLeftAsItIs) {
  TempDir folder;
  for (int number = 1; number <= kLastNumber; ++number)
    folder.WriteFile(NumberedName(kWebPages, number), "page");
  FakeTemplateStore templates;
  FakePrompt prompt;
  LanguageFileForTests language;
  Preparation prep = PreparationForTests(SystemFileSystem(), templates, prompt, language.language(), folder.path());
  std::string name;
  EXPECT_EQ(ChooseNumberedName(prep, kWebPages, &name).outcome, OkOutcome::kRefused);
  ASSERT_EQ(prompt.messages().size(), 1u);
  EXPECT_EQ(prompt.messages()[0].text,
            "From <Browser001.htm> on, <" + folder.path() + "> is full ([xxx]).");
  // The listing still holds 999 entries, so the refusal created nothing.
  EXPECT_EQ(SystemFileSystem().ListDirectory(folder.path(), "*").size(), 999u);
  EXPECT_EQ(ReadWholeFile(folder.path() + "Browser999.htm"), "page");
}

}  // namespace
