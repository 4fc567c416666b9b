// The add-in's customUI: its texts are the translators' own (the supertip comes from a
// language file anyone may edit), so each is escaped; the callbacks it names are the
// rows' own.
#include "addin/ribbon_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RibbonUi, PutsTheGroupAtTheEndOfTheInsertTabWithEachButton) {
  const std::string xml = RibbonXml({"Say \"<hi>\" & go\r\n"});
  EXPECT_EQ(xml,
            "<customUI xmlns=\"http://schemas.microsoft.com/office/2006/01/customui\">"
            "<ribbon><tabs><tab idMso=\"TabInsert\">"
            "<group id=\"VantorelleGroup\" label=\"Vantorelle\">"
            "<button id=\"VantorelleInsert\" label=\"Vantorelle\" size=\"large\" "
            "screentip=\"Insert Flash, Player or Explorer\" "
            "supertip=\"Say &quot;&lt;hi&gt;&quot; &amp; go&#13;&#10;\" getImage=\"VantorelleGetImage\" "
            "onAction=\"VantorelleInsertClick\"/>"
            "</group></tab></tabs></ribbon></customUI>");
}

TEST(RibbonUi, LeavesOutASupertipTheLanguageFileLacks) {
  for (const std::vector<std::string>& supertips :
       {std::vector<std::string>{}, std::vector<std::string>{""}}) {
    const std::string xml = RibbonXml(supertips);
    EXPECT_EQ(xml.find("supertip"), std::string::npos) << xml;
    EXPECT_NE(xml.find("onAction=\"VantorelleInsertClick\""), std::string::npos) << xml;
  }
}

}  // namespace
