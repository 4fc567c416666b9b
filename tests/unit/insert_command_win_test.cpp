// The insert command on Windows, end to end without PowerPoint: the late-bound adapters
// drive a fake PowerPoint made of automation objects, and the dialog library is a real
// DLL beside the test program, loaded by full path and called through its stdcall
// "ShowForm" export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/insert_command.h"
#include "addin/win32/office_dispatch.h"
#include "common/language_reader.h"
#include "common/path.h"
#include "common/ports/error_text.h"
#include "common/ports/file_remover.h"
#include "common/ports/file_system.h"
#include "common/ports/module_loader.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_random.h"
#include "fakes/fake_registry.h"
#include "support/fake_powerpoint.h"
#include "support/temp_dir.h"

namespace {

class InsertCommandWinTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    // The player the stub dialog names, as the real dialog would have written it.
    folder_.WriteFile("FLVPlayer.swf",
                      ReadWholeFile(std::string(VANTORELLE_TEST_DATA) + kPathSeparator + "swf" +
                                    kPathSeparator + "swfobject__swfobject_test.swf"));
    random_.Queue(1234);  // Left 1234 % 100 + 10
    random_.Queue(99);    // Top 99 % 100 + 10
  }
  void TearDown() override { CoUninitialize(); }

  CommandOutcome Run() {
    GuardedCallChecker checker(prompt_, SystemErrorText(), debugger_);
    auto application = DispatchApplication(powerpoint_.application(), checker);
    InsertCommandContext context{SystemFileSystem(), SystemFileRemover(), registry_, locale_,
                                 prompt_,            SystemModuleLoader(), random_};
    return RunInsertCommand(*application, context);
  }

  TempDir folder_;
  FakePowerPoint powerpoint_;
  FakePrompt prompt_;
  FakeDebugger debugger_;
  FakeRegistry registry_;
  FakeLocale locale_;
  FakeRandom random_;
};

}  // namespace

TEST_F(InsertCommandWinTest, AClickInsertsTheConfirmedPlayerIntoTheSlide) {
  std::string path = folder_.path();
  path.pop_back();  // PowerPoint gives the folder without its trailing backslash
  powerpoint_.path = path;

  EXPECT_EQ(Run(), CommandOutcome::kInserted);

  EXPECT_TRUE(prompt_.messages().empty());
  EXPECT_EQ(GetModuleHandleA("Vantorelle.dll"), nullptr) << "the dialog library is freed";
  ASSERT_EQ(powerpoint_.added.size(), 1u);
  const FakePowerPoint::Added& added = powerpoint_.added[0];
  double number = 0;
  std::string class_name;
  std::vector<double> created;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(added.arguments[i].ToDouble(&number));
    created.push_back(number);
  }
  EXPECT_EQ(created, (std::vector<double>{44, 109, 300, 120}));
  ASSERT_TRUE(added.arguments[4].ToAnsi(&class_name));
  EXPECT_EQ(class_name, "ShockwaveFlash.ShockwaveFlash.1");
  EXPECT_EQ(added.properties,
            (std::vector<std::string>{"Movie=FLVPlayer.swf?file=Tom %26 Jerry.flv", "Base=.",
                                      "Width=180", "Height=72"}));
  EXPECT_FALSE(added.deleted);
  EXPECT_EQ(powerpoint_.saves, 0);
}

// The refusal's text comes from the language file beside the add-in, wherever the add-in
// is installed: the unspellable-folder test runs this from a folder in another script.
TEST_F(InsertCommandWinTest, AnUnsavedPresentationIsRefusedBeforeTheDialog) {
  powerpoint_.path = "";
  EXPECT_EQ(Run(), CommandOutcome::kPresentationUnsaved);
  ASSERT_EQ(prompt_.messages().size(), 1u);
  const std::string shipped =
      LanguageReader(SystemFileSystem(),
                     std::string(VANTORELLE_LANGUAGES) + kPathSeparator + "English.ini")
          .GetText("AddIn", "String001");
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(prompt_.messages()[0].text, shipped);
  EXPECT_TRUE(powerpoint_.added.empty());
}
