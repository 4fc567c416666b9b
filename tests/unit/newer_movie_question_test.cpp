/*
 * Tests when the insert dialog asks to insert a Flash movie newer than the installed Flash control
 * supports. Each case goes through NewerMovieQuestion with a language file read from a fake file
 * system, so every question comes back as formatted text.
 */
#include "dialog/presenter/newer_movie_question.h"

#include <gtest/gtest.h>

#include <string>

#include "common/insert_kinds.h"
#include "common/language_reader.h"
#include "fakes/fake_file_system.h"

namespace {

class NewerMovieQuestionTest : public ::testing::Test {
 protected:
  NewerMovieQuestionTest() {
    // String011's [xxx] is filled with the version the movie needs and [yyy] with the installed
    // one, as the expected texts below show.
    files_.AddFile("lang.ini", "[Content]\r\nString011=needs [xxx]; has [yyy]. Insert?\r\n");
  }
  std::optional<std::string> Ask(InsertKind kind, int swf,
                                 std::optional<FlashPlayerVersion> installed) {
    return NewerMovieQuestion(kind, swf, installed, language_);
  }

  FakeFileSystem files_;
  LanguageReader language_{files_, "lang.ini"};
};

// The SWF version maps to a needed player version, and only an older control asks. SWF 11 needs
// 10.2, so 10.1 asks and 10.2 does not. SWF 13 needs no more than 11.0, and SWF 23 asks for 12.0.
TEST_F(NewerMovieQuestionTest, AsksWhenTheControlIsOlderThanTheMovieNeeds) {
  const struct {
    int swf;
    FlashPlayerVersion installed;
    std::optional<std::string> question;
  } cases[] = {
      {10, {9, 0}, "needs 10.0; has 9.0. Insert?"},
      {10, {10, 0}, std::nullopt},
      {11, {10, 1}, "needs 10.2; has 10.1. Insert?"},
      {11, {10, 2}, std::nullopt},
      {13, {11, 0}, std::nullopt},
      {15, {11, 1}, "needs 11.2; has 11.1. Insert?"},
      {23, {11, 9}, "needs 12.0; has 11.9. Insert?"},
      {9, {32, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("SWF " + std::to_string(c.swf));
    // SCOPED_TRACE tags each failure with the SWF version of its row.
    EXPECT_EQ(Ask(FlashMovie, c.swf, c.installed), c.question);
  }
}

// No control: the Flash check has spoken. The players are built for the oldest usable
// Flash Player, whatever movie they play.
TEST_F(NewerMovieQuestionTest, NeverAsksWithoutAControlOrForTheKindsThatPlayThePlayers) {
  EXPECT_EQ(Ask(FlashMovie, 30, std::nullopt), std::nullopt);
  // Every kind in kInsertKinds except FlashMovie gets no question, even for SWF 30 against an
  // installed 9.0.
  for (const InsertKindRow& row : kInsertKinds) {
    if (row.kind == FlashMovie) continue;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Ask(row.kind, 30, FlashPlayerVersion{9, 0}), std::nullopt);
  }
}

}  // namespace
