/*
 * Checks the helpers that fill TInsertRequest's fixed-size character fields. SetField copies a
 * value only if it fits together with its ending zero. RequireFits refuses an overlong value by
 * showing it through the preparation's prompt.
 */
#include "dialog/preparation/request_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/insert_request.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

TEST(RequestFields, AFieldTakesAtMostItsSizeLessTheEndingZero) {
  TInsertRequest request;
  // The 0x55 fill marks every byte, so a write past MediaPath's end would show in PlayerPath's
  // first byte.
  std::memset(&request, 0x55, sizeof request);
  const std::string longest(kPathFieldSize - 1, 'p');
  EXPECT_TRUE(SetField(request.MediaPath, longest));
  EXPECT_EQ(std::string(request.MediaPath), longest);
  EXPECT_EQ(request.PlayerPath[0], 0x55) << "written past MediaPath";

  EXPECT_FALSE(SetField(request.MediaPath, std::string(kPathFieldSize, 'q')));
  EXPECT_EQ(std::string(request.MediaPath), longest);
  EXPECT_EQ(request.PlayerPath[0], 0x55);

  EXPECT_TRUE(SetField(request.FontName, "Tahoma"));
  EXPECT_EQ(std::string(request.FontName), "Tahoma");
  // SetField zero-fills the rest of the field, overwriting the 0x55 marks.
  EXPECT_EQ(request.FontName[kFontNameFieldSize - 1], 0) << "the rest of the field is zero";
  EXPECT_FALSE(SetField(request.FontName, std::string(kFontNameFieldSize, 'f')));
}

TEST(RequestFields, ATooLongValueIsRefusedWithItsPath) {
  FakeFileSystem files;
  FakeTemplateStore templates;
  FakePrompt prompt;
  LanguageFileForTests language;
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), "C:\\Talks\\");
  // The 259- and 260-character values fall either side of the limit, and the refusal yields
  // exactly one message quoting the value.
  EXPECT_TRUE(RequireFits(prep, std::string(259, 'a'), kPathFieldSize).ok());
  const std::string too_long(260, 'b');
  EXPECT_EQ(RequireFits(prep, too_long, kPathFieldSize).outcome, OkOutcome::kRefused);
  ASSERT_EQ(prompt.messages().size(), 1u);
  EXPECT_EQ(prompt.messages()[0].text, "Too long: <" + too_long + "> ([xxx]).");
}

}  // namespace
