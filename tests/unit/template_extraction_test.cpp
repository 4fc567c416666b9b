/*
 * Tests how templates are named and how they are written as player movies into a presentation
 * folder. PlayerTemplate maps a kind, plus a number for numbered kinds, to a template name.
 * PlanTemplate resolves that name against the template store into a TemplateExtraction, and
 * ExtractTemplate then writes it, so planning must come first. The on-disk tests use the
 * PreparationOnDisk fixture's folder, store and prompt, and the failing-write test uses in-memory
 * fakes so that a write error can be forced.
 */
#include "dialog/preparation/template_extraction.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ports/file_system.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

// The names are the files' in the users' presentation folders, which later objects of
// the same kind share.
TEST(TemplateExtraction, EachKindNamesItsPlayerAndNumberedOnesCarryTwoDigitStyles) {
  // MediaPlayer maps to an empty name. Numbers are zero-padded to two digits, so 5 gives "05"
  // while 10 and 24 stay as they are.
  const struct {
    std::string name;
    const char* expected;
  } cases[] = {
      {PlayerTemplate(FlashMovie), "SWFPlayer"},   {PlayerTemplate(FlvPlayer), "FLVPlayer"},
      {PlayerTemplate(ScrollingText), "Scrolling"}, {PlayerTemplate(Album), "Album"},
      {PlayerTemplate(MediaPlayer), ""},            {PlayerTemplate(WebPage), "Browser"},
      {PlayerTemplate(Mp3Player, 1), "MP3Player01"}, {PlayerTemplate(Mp3Player, 5), "MP3Player05"},
      {PlayerTemplate(Mp3Player, 9), "MP3Player09"}, {PlayerTemplate(Mp3Player, 10), "MP3Player10"},
      {PlayerTemplate(Clock, 1), "Clock01"},         {PlayerTemplate(Clock, 12), "Clock12"},
      {PlayerTemplate(Clock, 24), "Clock24"},        {PlayerTemplate(Clock, 0), "Clock00"},
  };
  for (const auto& test : cases) EXPECT_EQ(test.name, test.expected);
}

class TemplateExtractionOnDisk : public PreparationOnDisk {
 protected:
  // The extraction runs only if planning succeeded, so the first failure is the one returned.
  OkResult Extract(const std::string& name) {
    TemplateExtraction plan;
    OkResult result = PlanTemplate(prep_, name, &plan);
    if (result.ok()) result = ExtractTemplate(prep_, plan);
    return result;
  }

  Preparation prep_ = Prep();
};

TEST_F(TemplateExtractionOnDisk, WritesTheBytesUnderTheNameAsSpelledHere) {
  // The explicit length of 9 keeps the embedded zero byte, and the exact comparison below shows
  // that no line-ending translation happens.
  const std::string bytes("CWS\x07\0\r\n\x1a\xff", 9);
  // The store key differs in case from the requested name, yet the lookup succeeds and the file
  // takes the spelling that was asked for.
  templates_.Add("MP3PLAYER05", bytes);
  ASSERT_TRUE(Extract("MP3Player05").ok());
  EXPECT_EQ(ReadWholeFile(folder_ + "MP3Player05.swf"), bytes);
  // Listing the folder proves that exactly one file was left behind and nothing else.
  const auto entries = SystemFileSystem().ListDirectory(folder_, "*");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "MP3Player05.swf");
}

TEST_F(TemplateExtractionOnDisk, LeavesAFileOfThatNameAsItIs) {
  templates_.Add("SWFPlayer", "the template");
  // An existing file is left untouched even when it is empty, and the extraction still reports
  // success.
  for (const char* contents : {"not a movie at all", ""}) {
    const std::string path = folder_ + "SWFPlayer.swf";
    ASSERT_TRUE(SystemFileSystem().WriteWholeFile(path, contents, nullptr));
    ASSERT_TRUE(Extract("SWFPlayer").ok());
    EXPECT_EQ(ReadWholeFile(path), contents);
  }
}

TEST_F(TemplateExtractionOnDisk, AMissingTemplateFailsBeforeAnythingIsWritten) {
  TemplateExtraction plan;
  // PlanTemplate is called on its own here, which shows that planning alone fails without writing
  // or prompting.
  const OkResult result = PlanTemplate(prep_, "Clock00", &plan);
  EXPECT_EQ(result.outcome, OkOutcome::kFailed);
  EXPECT_NE(result.error.find("Clock00"), std::string::npos) << result.error;
  EXPECT_TRUE(SystemFileSystem().ListDirectory(folder_, "*").empty());
  EXPECT_TRUE(prompt_.messages().empty());
}

TEST(TemplateExtraction, AFailedWriteIsAnErrorWithTheSystemsReason) {
  FakeFileSystem files;
  // The fake makes this one path fail to write. The error must then name the path and the system's
  // reason, and no partial file may remain.
  files.FailWritesTo("C:\\Talks\\FLVPlayer.swf");
  FakeTemplateStore templates;
  templates.Add("FLVPlayer", "movie");
  FakePrompt prompt;
  LanguageFileForTests language;
  // The folder ends in a separator and is joined directly with the file name.
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), "C:\\Talks\\");
  TemplateExtraction plan;
  ASSERT_TRUE(PlanTemplate(prep, "FLVPlayer", &plan).ok());
  const OkResult result = ExtractTemplate(prep, plan);
  EXPECT_EQ(result.outcome, OkOutcome::kFailed);
  EXPECT_NE(result.error.find("C:\\Talks\\FLVPlayer.swf"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("Access is denied"), std::string::npos) << result.error;
  EXPECT_FALSE(files.FileExists("C:\\Talks\\FLVPlayer.swf"));
}

}  // namespace
