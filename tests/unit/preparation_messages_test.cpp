/*
 * Checks that each Tell function refuses the OK and shows exactly one message under the language
 * file's common caption, with its values put into the text. The expected texts show that once a
 * value has filled the first "[xxx]" or "[yyy]", any later copies are left as written. A fresh
 * file system, template store and prompt are made for each case, so the prompt holds only that
 * case's message.
 */
#include "dialog/preparation/preparation_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

// Every Preparation gets this presentation folder. The copy-failed, folder-not-created and
// names-taken cases expect to find it in their text.
const char kFolder[] = "C:\\Talks\\";

TEST(PreparationMessages, FillEachPlaceholderOnceUnderTheCommonCaption) {
  const struct {
    const char* occasion;
    std::function<OkResult(Preparation&)> tell;
    const char* text;
  } cases[] = {
      {"source missing", [](Preparation& p) { return TellFileMissing(p); }, "No such file."},
      {"cannot replace",
       [](Preparation& p) { return TellCannotReplace(p, "C:\\Talks\\movie.swf"); },
       "Cannot replace <C:\\Talks\\movie.swf> ([xxx])."},
      {"copy failed", [](Preparation& p) { return TellCopyFailed(p, "movie.swf"); },
       "Cannot copy <movie.swf> into <C:\\Talks\\> ([xxx] [yyy])."},
      {"folder not created",
       [](Preparation& p) { return TellFolderNotCreated(p, "C:\\Talks\\Images001"); },
       "Cannot copy <C:\\Talks\\Images001> into <C:\\Talks\\> ([xxx] [yyy])."},
      {"album copy failed",
       [](Preparation& p) { return TellAlbumCopyFailed(p, "a.jpg", "C:\\Talks\\Images001"); },
       "Into <C:\\Talks\\Images001> went not <a.jpg> ([yyy])."},
      {"names taken", [](Preparation& p) { return TellNamesTaken(p, "Text001.txt"); },
       "From <Text001.txt> on, <C:\\Talks\\> is full ([xxx])."},
      {"too long", [](Preparation& p) { return TellTooLong(p, "C:\\Talks\\long.swf"); },
       "Too long: <C:\\Talks\\long.swf> ([xxx])."},
      {"font name too long", [](Preparation& p) { return TellFontNameTooLong(p, "Long Font"); },
       "Font too long: <Long Font> ([xxx])."},
  };
  // One language file serves every case. Only the fakes below are rebuilt on each pass.
  LanguageFileForTests language;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.occasion);
    FakeFileSystem files;
    FakeTemplateStore templates;
    FakePrompt prompt;
    Preparation prep = PreparationForTests(files, templates, prompt, language.language(), kFolder);
    EXPECT_EQ(test.tell(prep).outcome, OkOutcome::kRefused);
    // ASSERT stops the whole test before messages()[0] is read if no message was shown.
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].caption, "Vantorelle says");
    EXPECT_EQ(prompt.messages()[0].text, test.text);
  }
}

TEST(PreparationMessages, AValueThatHoldsAPlaceholderIsNotFilledAgain) {
  LanguageFileForTests language;
  FakeFileSystem files;
  FakeTemplateStore templates;
  FakePrompt prompt;
  // Here the folder holds "[xxx]" and the file name holds "[yyy]". If filling went on into values
  // already put in, each would take the other's value; the expected text keeps both exactly as
  // given.
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), "C:\\[xxx]\\");
  TellCopyFailed(prep, "[yyy].swf");
  ASSERT_EQ(prompt.messages().size(), 1u);
  EXPECT_EQ(prompt.messages()[0].text, "Cannot copy <[yyy].swf> into <C:\\[xxx]\\> ([xxx] [yyy]).");
}

}  // namespace
