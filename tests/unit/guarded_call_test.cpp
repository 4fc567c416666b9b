/*
 * Tests the guarded-call support. GuardedCallReport formats a failed status as one line naming the
 * call, then either the system's text or the status in hex and signed decimal, then the file's
 * base name and line. GuardedCallChecker passes success codes through unchanged; on failure it
 * shows that report through the prompt with a yes, no or cancel question. Yes throws
 * CommandAbandoned carrying the report, No returns the status, and Cancel breaks into the debugger
 * only when one is attached, then returns the status. The fakes record the questions and breaks,
 * so each path is checked without a real prompt or debugger.
 */
#include "addin/guarded_call.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_debugger.h"
#include "fakes/fake_error_text.h"
#include "fakes/fake_prompt.h"

namespace {

// The call text that appears in every report.
constexpr char kCall[] = "this->get_settings(&ppSettings)";
constexpr char kQuestion[] = "\nPress [Y]es to terminate, [N]o to continue and [C]ancel to Debug";

TEST(GuardedCall, ReportNamesTheCallTheSystemTextAndWhere) {
  struct Case {
    int32_t status;
    const char* system_text;
    const char* file;
    const char* report;
  };
  // With system text, the call is quoted; without it, the call is parenthesised and followed by
  // the status. For example, 0x800A01A8 read as signed is 2148139432 minus 4294967296, which is
  // -2146827864. The directory is stripped for both "/" and "\" separators.
  const Case cases[] = {
      {office::kFail, "Unspecified error", "slide_insertion.cpp",
       "'this->get_settings(&ppSettings)': Unspecified error @ slide_insertion.cpp/77"},
      {office::kFail, "", "slide_insertion.cpp",
       "(this->get_settings(&ppSettings)) Error: 80004005 (-2147467259) @ slide_insertion.cpp/77"},
      {static_cast<int32_t>(0x800A01A8u), "", "/build/src/addin/slide_insertion.cpp",
       "(this->get_settings(&ppSettings)) Error: 800A01A8 (-2146827864) @ slide_insertion.cpp/77"},
      {-1, "", "C:\\src\\addin\\slide_insertion.cpp",
       "(this->get_settings(&ppSettings)) Error: FFFFFFFF (-1) @ slide_insertion.cpp/77"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuardedCallReport(c.status, c.system_text, kCall, c.file, 77), c.report);
}

struct Checker {
  FakePrompt prompt;
  FakeErrorText error_text;
  FakeDebugger debugger;
  GuardedCallChecker checker{prompt, error_text, debugger};
};

TEST(GuardedCall, SuccessPassesWithoutAQuestion) {
  // A positive status such as 1 is also success and comes back unchanged.
  for (office::HResult status : {office::kOk, office::HResult{1}}) {
    Checker c;
    EXPECT_EQ(c.checker.Check(status, kCall, "a.cpp", 1), status);
    EXPECT_TRUE(c.prompt.questions().empty());
  }
}

TEST(GuardedCall, AFailureAsksYesNoCancelWithTheReport) {
  Checker c;
  c.error_text.Add(office::kFail, "Unspecified error");
  c.prompt.QueueAnswer(PromptAnswer::kNo);
  c.checker.Check(office::kFail, kCall, "x/slide_insertion.cpp", 12);
  ASSERT_EQ(c.prompt.questions().size(), 1u);
  EXPECT_EQ(c.prompt.questions()[0].caption, "HRCHECK: ");
  EXPECT_EQ(c.prompt.questions()[0].text,
            std::string("'this->get_settings(&ppSettings)': Unspecified error @ "
                        "slide_insertion.cpp/12") + kQuestion);
}

TEST(GuardedCall, EachAnswerDoesWhatItSays) {
  struct Case {
    const char* name;
    PromptAnswer answer;
    bool attached;
    bool abandons;
    int breaks;
  };
  const Case cases[] = {
      {"yes abandons", PromptAnswer::kYes, true, true, 0},
      {"no carries on", PromptAnswer::kNo, true, false, 0},
      {"cancel breaks into an attached debugger", PromptAnswer::kCancel, true, false, 1},
      {"cancel without a debugger carries on", PromptAnswer::kCancel, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Checker checker;
    checker.debugger.set_attached(c.attached);
    checker.prompt.QueueAnswer(c.answer);
    // An empty string means nothing was thrown. A thrown message is the report alone, without the
    // question.
    std::string abandoned_with;
    office::HResult returned = office::kOk;
    try {
      returned = checker.checker.Check(office::kNoInterface, kCall, "f.cpp", 3);
    } catch (const CommandAbandoned& abandoned) {
      abandoned_with = abandoned.what();
    }
    EXPECT_EQ(!abandoned_with.empty(), c.abandons);
    if (c.abandons)
      EXPECT_EQ(abandoned_with,
                "(this->get_settings(&ppSettings)) Error: 80004002 (-2147467262) @ f.cpp/3");
    else
      EXPECT_EQ(returned, office::kNoInterface);
    EXPECT_EQ(checker.debugger.breaks(), c.breaks);
  }
}

TEST(GuardedCall, TheMacroReportsTheLineOfTheCall) {
  Checker c;
  c.prompt.QueueAnswer(PromptAnswer::kNo);
  // The macro is on the next line, so the report must name the line where the macro is written.
  const int line = __LINE__ + 1;
  VANTORELLE_GUARDED(c.checker, kCall, office::kFail);
  ASSERT_EQ(c.prompt.questions().size(), 1u);
  EXPECT_NE(c.prompt.questions()[0].text.find(" @ guarded_call_test.cpp/" + std::to_string(line)),
            std::string::npos)
      << c.prompt.questions()[0].text;
}

}  // namespace
