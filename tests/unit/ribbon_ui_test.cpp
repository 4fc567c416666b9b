// The add-in's customUI: its texts are the translators' own (the supertip comes from a
// language file anyone may edit), so each is escaped; the callbacks it names are the
// rows' own.
#include "addin/ribbon_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RibbonUi, PutsTheGroupAtTheEndOfTheInsertTabWithEachButton) {
  const std::string xml = RibbonXml({{"ignored: a fixed label", "Say \"<hi>\" & go\r\n"},
                                     {"Check <m\xC3\xA9dia>", "Lists & collects"}});
  EXPECT_EQ(xml,
            "<customUI xmlns=\"http://schemas.microsoft.com/office/2006/01/customui\">"
            "<ribbon><tabs><tab idMso=\"TabInsert\">"
            "<group id=\"VantorelleGroup\" label=\"Vantorelle\">"
            "<button id=\"VantorelleInsert\" label=\"Vantorelle\" size=\"large\" "
            "screentip=\"Insert Flash, Player or Explorer\" "
            "supertip=\"Say &quot;&lt;hi&gt;&quot; &amp; go&#13;&#10;\" getImage=\"VantorelleGetImage\" "
            "onAction=\"VantorelleInsertClick\"/>"
            "<button id=\"VantorelleCheckMedia\" label=\"Check &lt;m\xC3\xA9dia&gt;\" "
            "size=\"large\" screentip=\"Check &lt;m\xC3\xA9dia&gt;\" "
            "supertip=\"Lists &amp; collects\" getImage=\"VantorelleGetImage\" "
            "onAction=\"VantorelleCheckMediaClick\"/>"
            "</group></tab></tabs></ribbon></customUI>");
}

// A caption the language file lacks leaves the fixed English one.
TEST(RibbonUi, LeavesOutASupertipAndKeepsTheFixedLabelWhereTheLanguageFileLacksThem) {
  for (const std::vector<RibbonButtonTexts>& texts :
       {std::vector<RibbonButtonTexts>{}, std::vector<RibbonButtonTexts>{{"", ""}, {"", ""}}}) {
    const std::string xml = RibbonXml(texts);
    EXPECT_EQ(xml.find("supertip"), std::string::npos) << xml;
    EXPECT_NE(xml.find("onAction=\"VantorelleInsertClick\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("label=\"Check media\" size=\"large\" screentip=\"Check media\""),
              std::string::npos)
        << xml;
  }
}

}  // namespace
