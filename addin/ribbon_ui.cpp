/*
 * Builds the customUI XML that Office reads for the add-in's ribbon. RibbonXml opens the Insert
 * tab and the add-in's group, adds one large button element per row of kRibbonButtons through
 * ButtonXml, then closes the elements; Attribute escapes every value it writes.
 */
#include "addin/ribbon_ui.h"

#include "common/attribute_text.h"

namespace {

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + EscapeForAttribute(value) + "\"";
}

std::string ButtonXml(const RibbonButton& button, const RibbonButtonTexts& texts) {
  // The language file's caption is used only when the button has a caption key and that text is
  // non-empty, so a kFixedLabel row always keeps its fixed label and screentip.
  const bool translated = button.caption.section && !texts.caption.empty();
  const std::string label = translated ? texts.caption : button.label;
  const std::string screentip = translated ? texts.caption : button.screentip;
  std::string xml = "<button" + Attribute("id", button.id) + Attribute("label", label) +
                    Attribute("size", "large") + Attribute("screentip", screentip);
  if (!texts.supertip.empty()) xml += Attribute("supertip", texts.supertip);
  return xml + Attribute("getImage", kRibbonImageCallback) +
         Attribute("onAction", button.on_action) + "/>";
}

}  // namespace

// No insertAfterMso: a group added to a built-in tab goes at its end, which in 2007 and
// 2010 is just after the media group.
std::string RibbonXml(const std::vector<RibbonButtonTexts>& texts) {
  std::string xml = "<customUI xmlns=\"" + std::string(kCustomUiNamespace) +
                    "\"><ribbon><tabs><tab" + Attribute("idMso", kInsertTabIdMso) + "><group" +
                    Attribute("id", kRibbonGroupId) + Attribute("label", kRibbonGroupLabel) + ">";
  // The loop counts rows of kRibbonButtons, not texts: a row with no text entry gets empty texts,
  // and extra entries are ignored.
  for (std::size_t i = 0; i < kRibbonButtonCount; ++i)
    xml += ButtonXml(kRibbonButtons[i], i < texts.size() ? texts[i] : RibbonButtonTexts());
  return xml + "</group></tab></tabs></ribbon></customUI>";
}
