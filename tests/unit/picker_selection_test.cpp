/*
 * Checks two helpers of a file picker. NamesInFileBox turns the file box's text into names, either
 * one bare name or several in double quotes. NameShownAs maps the text a list shows back to the
 * full name it stands for.
 */
#include "dialog/presenter/picker_selection.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::wstring>;

// Spaces around a bare name are trimmed, empty quotes are skipped, and an unclosed quote still
// yields its name.
TEST(PickerSelection, TheFileBoxHoldsOneNameOrSeveralInQuotes) {
  const struct {
    const wchar_t* box;
    Names expected;
  } cases[] = {
      {L"IMG_0412.jpg", {L"IMG_0412.jpg"}},
      {L"  holiday photo.jpg ", {L"holiday photo.jpg"}},
      {L"\"a.jpg\" \"b c.jpg\"", {L"a.jpg", L"b c.jpg"}},
      {L"\"a.jpg\"\"b.jpg\"", {L"a.jpg", L"b.jpg"}},
      {L"\"only.jpg\"", {L"only.jpg"}},
      {L"\"a.jpg\" \"\" \"b.jpg\"", {L"a.jpg", L"b.jpg"}},
      {L"\"a.jpg\" \"unclosed", {L"a.jpg", L"unclosed"}},
      {L"", {}},
      {L"   ", {}},
      {L"\"\"", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.box);
    EXPECT_EQ(NamesInFileBox(test.box), test.expected);
  }
}

TEST(PickerSelection, TheListsTextFindsTheNameWithOrWithoutItsExtension) {
  // IMG_0413.jpg.jpeg would also match "IMG_0413.jpg" with its extension hidden, so the exact name
  // has to win.
  const Names names = {L"IMG_0412.jpg", L"IMG_0413.jpg", L"IMG_0413.jpg.jpeg", L"notes"};
  const struct {
    const wchar_t* shown;
    const wchar_t* expected;
  } cases[] = {
      {L"IMG_0413.jpg", L"IMG_0413.jpg"},  // extensions shown: the name itself first
      {L"IMG_0412", L"IMG_0412.jpg"},      // extensions hidden
      {L"notes", L"notes"},
      {L"IMG_041", L""},                   // a shorter name is no match
      {L"img_0412", L""},                  // the list shows the name as it is
      {L"IMG_0414", L""},
      {L"", L""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.shown);
    EXPECT_EQ(NameShownAs(test.shown, names), test.expected);
  }
  EXPECT_EQ(NameShownAs(L"a", {}), L"");
}

}  // namespace
