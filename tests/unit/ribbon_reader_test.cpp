// The stand-in's reading of an add-in's customUI with the system's XML parser: what it
// shows of a good one, and each reason PowerPoint drops one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/ribbon_reader.h"

namespace {

// The default namespace, which the reader accepts for every year tested.
constexpr char k2007[] = "http://schemas.microsoft.com/office/2006/01/customui";
// Read only by the 2010 and later versions; 2007 rejects it.
constexpr char k2010[] = "http://schemas.microsoft.com/office/2009/07/customui";

// The defaults produce faultless markup. Each failure case changes one field to provoke a single
// error.
struct Markup {
  std::string ns = k2007;
  std::string first_id = "One";
  std::string second_id = "Two";
  std::string action = "Act";
  std::string tail = "</customUI>";
};

// A group on the Home tab (not shown) and one on the Insert tab with two buttons.
std::wstring CustomUi(const Markup& m) {
  // The &amp; and &#10; entities are left for the parser, so the label read back holds a bare
  // ampersand and the supertip a line break.
  const std::string xml =
      "<customUI xmlns=\"" + m.ns + "\"><ribbon><tabs>"
      "<tab idMso=\"TabHome\"><group id=\"Away\" label=\"Elsewhere\">"
      "<button id=\"Far\" label=\"Far\" onAction=\"Act\"/></group></tab>"
      "<tab idMso=\"TabInsert\"><group id=\"Grp\" label=\"Group &amp; Co\">"
      "<button id=\"" + m.first_id + "\" label=\"First\" size=\"large\" screentip=\"Tip\" "
      "supertip=\"Line one&#10;\xE4\xB8\xAD\" tag=\"T1\" getImage=\"Img\" onAction=\"" +
      m.action + "\"/><button id=\"" + m.second_id + "\" label=\"Second\" onAction=\"Act\"/>"
      "</group></tab></tabs></ribbon>" + m.tail;
  // CP_UTF8 matches how the markup bytes are built.
  return WideFromBytes(xml, CP_UTF8);
}

class RibbonReader : public testing::Test {
 protected:
  void SetUp() override {
    // The system XML parser is reached through COM, so COM is initialised before each test and
    // uninitialised in TearDown.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    // Only Act and Img are answered, so any other callback name is reported as unanswered.
    const auto nothing = [](const std::vector<Variant>&, Variant*) { return S_OK; };
    callbacks_ = MakeCom<AutomationObject>();
    callbacks_->OnCall("Act", nothing).OnCall("Img", nothing);
  }
  void TearDown() override {
    // The callback object is released before CoUninitialize, so no COM reference outlives COM.
    callbacks_.reset();
    CoUninitialize();
  }

  RibbonSeen Read(const Markup& markup, int year) {
    // The dereference needs PowerPointVersionOf to return a version for each year used.
    return ReadRibbon(CustomUi(markup), *PowerPointVersionOf(year), callbacks_.get());
  }

  ComPtr<AutomationObject> callbacks_;
};

TEST_F(RibbonReader, ShowsTheGroupsOfTheInsertTabWithTheirButtons) {
  for (int year : {2007, 2010, 2013, 2016}) {
    const RibbonSeen seen = Read({}, year);
    // The streamed errors[0] is evaluated only when the assertion fails, that is when errors is
    // not empty.
    ASSERT_TRUE(seen.errors.empty()) << seen.errors[0];
    EXPECT_EQ(seen.namespace_uri, k2007);
    EXPECT_EQ(seen.tab, "TabInsert");
    ASSERT_EQ(seen.groups.size(), 1u) << "the Home tab's group is not shown";
    const RibbonGroupSeen& group = seen.groups[0];
    EXPECT_EQ(group.id, "Grp");
    EXPECT_EQ(group.label, "Group & Co");
    ASSERT_EQ(group.buttons.size(), 2u);
    const RibbonButtonSeen& first = group.buttons[0];
    EXPECT_EQ(first.id, "One");
    EXPECT_EQ(first.label, "First");
    EXPECT_EQ(first.size, "large");
    EXPECT_EQ(first.screentip, "Tip");
    EXPECT_EQ(first.supertip, "Line one\n\xE4\xB8\xAD");
    EXPECT_EQ(first.tag, "T1");
    EXPECT_EQ(first.get_image, "Img");
    EXPECT_EQ(first.on_action, "Act");
    // An absent size reads as normal, and an absent getImage reads as an empty string.
    EXPECT_EQ(group.buttons[1].size, "normal");
    EXPECT_EQ(group.buttons[1].get_image, "");
  }
}

TEST_F(RibbonReader, PowerPoint2010AndLaterReadTheir2009NamespaceToo) {
  Markup markup;
  markup.ns = k2010;
  for (int year : {2010, 2013, 2016}) {
    const RibbonSeen seen = Read(markup, year);
    ASSERT_TRUE(seen.errors.empty()) << year << ": " << seen.errors[0];
    EXPECT_EQ(seen.namespace_uri, k2010);
    EXPECT_EQ(seen.groups.size(), 1u);
  }
}

// A single fault gives exactly one error, no groups and an empty namespace, whatever else the
// markup holds.
TEST_F(RibbonReader, DropsTheWholeCustomizationForTheFirstFault) {
  struct Case {
    const char* what;
    Markup markup;
    int year;
    std::string error;  // the start of the one error
  };
  // The capture-free lambdas convert to this function pointer, and each returns the default Markup
  // with one change.
  const auto with = [](void (*change)(Markup&)) {
    Markup markup;
    change(markup);
    return markup;
  };
  const Case cases[] = {
      {"2010's namespace shown to 2007", with([](Markup& m) { m.ns = k2010; }), 2007,
       std::string("PowerPoint 2007 does not read the namespace \"") + k2010 + "\""},
      {"no namespace", with([](Markup& m) { m.ns = ""; }), 2010,
       "PowerPoint 2010 does not read the namespace \"\""},
      {"malformed", with([](Markup& m) { m.tail = "</customUi>"; }), 2007,
       "the XML is malformed"},
      {"unknown callback", with([](Markup& m) { m.action = "Missing"; }), 2007,
       "the add-in does not answer the callback \"Missing\" (onAction)"},
      {"id used twice", with([](Markup& m) { m.second_id = "One"; }), 2010,
       "the id \"One\" is used twice"},
      {"id that is no name", with([](Markup& m) { m.first_id = "1st"; }), 2007,
       "the id \"1st\" is not a well-formed id"},
      {"id with a colon", with([](Markup& m) { m.second_id = "a:b"; }), 2007,
       "the id \"a:b\" is not a well-formed id"},
      {"id longer than 1024", with([](Markup& m) { m.first_id = std::string(1025, 'x'); }),
       2010, "the id \"" + std::string(1025, 'x') + "\" is not a well-formed id"},
  };
  for (const Case& c : cases) {
    const RibbonSeen seen = Read(c.markup, c.year);
    ASSERT_EQ(seen.errors.size(), 1u) << c.what;
    // Only the start of the message is compared, so any text the reader appends is ignored.
    EXPECT_EQ(seen.errors[0].compare(0, c.error.size(), c.error), 0)
        << c.what << ": " << seen.errors[0];
    EXPECT_TRUE(seen.groups.empty()) << c.what;
    EXPECT_EQ(seen.namespace_uri, "") << c.what;
  }
}

TEST_F(RibbonReader, AnAddinWithoutCallbacksAnswersNone) {
  // With no callback object no callback can be answered, yet only one error is reported.
  const RibbonSeen seen = ReadRibbon(CustomUi({}), *PowerPointVersionOf(2007), nullptr);
  ASSERT_EQ(seen.errors.size(), 1u);
  EXPECT_EQ(seen.errors[0], "the add-in does not answer the callback \"Act\" (onAction)");
}

}  // namespace
