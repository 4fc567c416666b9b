#include "addin/ribbon_ui.h"

namespace {

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + XmlAttributeText(value) + "\"";
}

std::string ButtonXml(const RibbonButton& button, const std::string* supertip) {
  std::string xml = "<button" + Attribute("id", button.id) + Attribute("label", button.label) +
                    Attribute("size", "large") + Attribute("screentip", button.screentip);
  if (supertip && !supertip->empty()) xml += Attribute("supertip", *supertip);
  return xml + Attribute("getImage", kRibbonImageCallback) +
         Attribute("onAction", button.on_action) + "/>";
}

}  // namespace

std::string XmlAttributeText(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      // Line breaks and tabs would be read back as spaces unless written as references.
      case '\n': escaped += "&#10;"; break;
      case '\r': escaped += "&#13;"; break;
      case '\t': escaped += "&#9;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// No insertAfterMso: a group added to a built-in tab goes at its end, which in 2007 and
// 2010 is just after the media group.
std::string RibbonXml(const std::vector<std::string>& supertips) {
  std::string xml = "<customUI xmlns=\"" + std::string(kCustomUiNamespace) +
                    "\"><ribbon><tabs><tab" + Attribute("idMso", kInsertTabIdMso) + "><group" +
                    Attribute("id", kRibbonGroupId) + Attribute("label", kRibbonGroupLabel) + ">";
  for (std::size_t i = 0; i < kRibbonButtonCount; ++i)
    xml += ButtonXml(kRibbonButtons[i], i < supertips.size() ? &supertips[i] : nullptr);
  return xml + "</group></tab></tabs></ribbon></customUI>";
}
