#include "vanhost/ribbon_reader.h"

#include <msxml2.h>

#include <set>

#include "platform/win32/com/com_ptr.h"
#include "platform/win32/wide_text.h"

namespace {

std::string Utf8(const wchar_t* text) { return text ? BytesFromWide(text, CP_UTF8) : ""; }

// A BSTR the reader owns, read as UTF-8.
class OwnedText {
 public:
  // SysFreeString accepts null, so a getter that filled nothing is harmless.
  ~OwnedText() { SysFreeString(text_); }
  BSTR* put() { return &text_; }
  std::string utf8() const { return Utf8(text_); }

 private:
  BSTR text_ = nullptr;
};

// State for one reading. `ids` gathers every id seen, so a duplicate anywhere in the tree is
// caught, and `namespace_uri`, taken from the root, limits which children are walked.
struct Reading {
  const PowerPointVersion& version;
  IDispatch* callbacks;
  std::string namespace_uri;
  std::set<std::string> ids;
  std::vector<std::string> errors;

  // Keeps only the first error, so the result names the earliest problem in document order.
  void Fail(const std::string& error) {
    if (errors.empty()) errors.push_back(error);
  }
};

// Tries MSXML 6 first, then 3. A ProgID that is not registered, or a creation that fails, moves on
// to the next one; REGDB_E_CLASSNOTREG is returned when neither works.
HRESULT NewDocument(ComPtr<IXMLDOMDocument>* document) {
  for (const wchar_t* progid : {L"Msxml2.DOMDocument.6.0", L"Msxml2.DOMDocument.3.0"}) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(progid, &clsid))) continue;
    if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                   reinterpret_cast<void**>(document->put()))))
      return S_OK;
  }
  return REGDB_E_CLASSNOTREG;
}

std::string ParseError(IXMLDOMDocument* document) {
  ComPtr<IXMLDOMParseError> error;
  OwnedText reason;
  long line = 0;
  if (SUCCEEDED(document->get_parseError(error.put())) && error) {
    error->get_reason(reason.put());
    error->get_line(&line);
  }
  std::string text = reason.utf8();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const std::string where = line > 0 ? " (line " + std::to_string(line) + ")" : "";
  return "the XML is malformed" + where + ": " + text;
}

std::string NamespaceOf(IXMLDOMNode* node) {
  OwnedText uri;
  node->get_namespaceURI(uri.put());
  return uri.utf8();
}

std::string NameOf(IXMLDOMNode* node) {
  OwnedText name;
  node->get_baseName(name.put());
  return name.utf8();
}

// The element children of `node` in `reading`'s namespace named `name` (any for null).
std::vector<ComPtr<IXMLDOMNode>> Children(IXMLDOMNode* node, const Reading& reading,
                                          const char* name) {
  std::vector<ComPtr<IXMLDOMNode>> found;
  ComPtr<IXMLDOMNode> child;
  node->get_firstChild(child.put());
  while (child) {
    DOMNodeType type = NODE_INVALID;
    child->get_nodeType(&type);
    // Text, comments and elements in other namespaces are skipped, so they are neither checked nor
    // read.
    if (type == NODE_ELEMENT && NamespaceOf(child.get()) == reading.namespace_uri &&
        (!name || NameOf(child.get()) == name))
      found.push_back(child);
    ComPtr<IXMLDOMNode> next;
    child->get_nextSibling(next.put());
    child = next;
  }
  return found;
}

// The attribute `name` of an element, empty when it has none.
std::string Attribute(IXMLDOMNode* node, const char* name) {
  ComPtr<IXMLDOMElement> element;
  // A node that is not an element, or a missing attribute (getAttribute then gives a non-string
  // VARIANT), reads as empty.
  if (FAILED(QueryTo(node, IID_IXMLDOMElement, &element))) return "";
  const std::wstring wide = WideFromBytes(name, CP_UTF8);
  BSTR attribute = SysAllocString(wide.c_str());
  VARIANT value;
  VariantInit(&value);
  element->getAttribute(attribute, &value);
  SysFreeString(attribute);
  std::string text = value.vt == VT_BSTR ? Utf8(value.bstrVal) : "";
  VariantClear(&value);
  return text;
}

// Letters, the underscore and every byte of a multi-byte UTF-8 sequence count as name starts, so
// non-ASCII ids pass without finer checks.
bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// An XML name without a colon of at most 1024 characters, as customUI types its ids.
bool IsWellFormedId(const std::string& id) {
  constexpr std::size_t kLongestId = 1024;
  // The limit counts UTF-8 bytes. "group1" passes, while "1group", "my:group" and an empty id
  // fail.
  if (id.empty() || id.size() > kLongestId || !IsNameStart(id[0])) return false;
  for (char c : id)
    if (!IsNameStart(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  return true;
}

// customUI names its callbacks "onAction", "onLoad", "getImage", "getLabel", ...
bool IsCallbackAttribute(const std::string& name) {
  // A prefix counts only when a capital letter follows it: "onAction" and "getLabel" are
  // callbacks, while "on" alone and "online" are not.
  const auto prefixed = [&name](const std::string& prefix) {
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name[prefix.size()] >= 'A' && name[prefix.size()] <= 'Z';
  };
  return prefixed("on") || prefixed("get") || name == "loadImage";
}

// Without a callbacks object no name resolves, so every callback attribute fails.
bool Answers(IDispatch* callbacks, const std::string& name) {
  if (!callbacks) return false;
  std::wstring wide = WideFromBytes(name, CP_UTF8);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  return SUCCEEDED(callbacks->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
}

void CheckAttributes(IXMLDOMNode* node, Reading& reading) {
  ComPtr<IXMLDOMNamedNodeMap> attributes;
  long count = 0;
  if (FAILED(node->get_attributes(attributes.put())) || !attributes) return;
  attributes->get_length(&count);
  for (long i = 0; i < count; ++i) {
    ComPtr<IXMLDOMNode> attribute;
    if (FAILED(attributes->get_item(i, attribute.put())) || !attribute) continue;
    const std::string name = NameOf(attribute.get());
    VARIANT value;
    VariantInit(&value);
    attribute->get_nodeValue(&value);
    const std::string text = value.vt == VT_BSTR ? Utf8(value.bstrVal) : "";
    VariantClear(&value);
    // Attributes are matched by base name. An id that is both malformed and repeated reports only
    // the first message, because Fail keeps the first.
    if (name == "id" && !IsWellFormedId(text)) reading.Fail("the id \"" + text + "\" is not a well-formed id");
    if (name == "id" && !reading.ids.insert(text).second)
      reading.Fail("the id \"" + text + "\" is used twice");
    // The attribute's value is the name looked up on the add-in: onAction="DoInsert" requires the
    // add-in to resolve DoInsert.
    if (IsCallbackAttribute(name) && !Answers(reading.callbacks, text))
      reading.Fail("the add-in does not answer the callback \"" + text + "\" (" + name + ")");
  }
}

// Every element of the customization, each checked on its own.
void CheckElements(IXMLDOMNode* node, Reading& reading) {
  // Checks this element's own attributes, then recurses only into element children that share the
  // root's namespace.
  CheckAttributes(node, reading);
  for (const ComPtr<IXMLDOMNode>& child : Children(node, reading, nullptr))
    CheckElements(child.get(), reading);
}

// A button without a size reads as "normal"; any other missing attribute stays empty.
RibbonButtonSeen ButtonOf(IXMLDOMNode* node) {
  const std::string size = Attribute(node, "size");
  return {Attribute(node, "id"),        Attribute(node, "label"),
          size.empty() ? "normal" : size, Attribute(node, "screentip"),
          Attribute(node, "supertip"),  Attribute(node, "tag"), Attribute(node, "onAction"),
          Attribute(node, "getImage")};
}

// The groups on the Insert tab, with their buttons.
void ReadInsertTab(IXMLDOMNode* root, const Reading& reading, RibbonSeen* seen) {
  for (const auto& ribbon : Children(root, reading, "ribbon"))
    for (const auto& tabs : Children(ribbon.get(), reading, "tabs"))
      for (const auto& tab : Children(tabs.get(), reading, "tab")) {
        if (Attribute(tab.get(), "idMso") != kStandInInsertTab) continue;
        for (const auto& group : Children(tab.get(), reading, "group")) {
          RibbonGroupSeen read{Attribute(group.get(), "id"), Attribute(group.get(), "label"), {}};
          for (const auto& button : Children(group.get(), reading, "button"))
            read.buttons.push_back(ButtonOf(button.get()));
          seen->groups.push_back(read);
        }
      }
}

// A namespace is read only if the version's row lists it. The 2007 row lists only kNamespace2007,
// so a document in kNamespace2010 fails on PowerPoint 2007.
bool ReadsNamespace(const PowerPointVersion& version, const std::string& uri) {
  for (const char* known : version.namespaces)
    if (uri == known) return true;
  return false;
}

// The root, once it is customUI in a namespace the version reads.
ComPtr<IXMLDOMNode> CheckedRoot(IXMLDOMDocument* document, Reading& reading) {
  ComPtr<IXMLDOMElement> element;
  ComPtr<IXMLDOMNode> root;
  if (FAILED(document->get_documentElement(element.put())) || !element ||
      FAILED(element.query_to(IID_IXMLDOMNode, &root)))
    return reading.Fail("the XML has no root element"), nullptr;
  reading.namespace_uri = NamespaceOf(root.get());
  // The namespace is checked before the root's name, so a customUI root in a namespace the version
  // does not read is reported for its namespace.
  if (!ReadsNamespace(reading.version, reading.namespace_uri))
    return reading.Fail("PowerPoint " + std::to_string(reading.version.year) +
                        " does not read the namespace \"" + reading.namespace_uri + "\""),
           nullptr;
  if (NameOf(root.get()) != "customUI")
    return reading.Fail("the root element is " + NameOf(root.get()) + ", not customUI"), nullptr;
  return root;
}

}  // namespace

RibbonSeen ReadRibbon(const std::wstring& xml, const PowerPointVersion& version,
                      IDispatch* callbacks) {
  RibbonSeen seen;
  Reading reading{version, callbacks, "", {}, {}};
  ComPtr<IXMLDOMDocument> document;
  if (FAILED(NewDocument(&document))) {
    seen.errors.push_back("the system's XML parser (MSXML) is not there");
    return seen;
  }
  // A synchronous load makes loadXML finish before its result is read. With external resolution
  // off, only the given text is parsed.
  document->put_async(VARIANT_FALSE);
  document->put_resolveExternals(VARIANT_FALSE);
  BSTR text = SysAllocString(xml.c_str());
  VARIANT_BOOL loaded = VARIANT_FALSE;
  const HRESULT hr = document->loadXML(text, &loaded);
  SysFreeString(text);
  if (FAILED(hr) || loaded != VARIANT_TRUE) {
    seen.errors.push_back(ParseError(document.get()));
    return seen;
  }
  ComPtr<IXMLDOMNode> root = CheckedRoot(document.get(), reading);
  if (root) CheckElements(root.get(), reading);
  // Any error returns a result with no groups, which drops the whole customization.
  if (!reading.errors.empty()) return seen.errors = reading.errors, seen;
  seen.namespace_uri = reading.namespace_uri;
  seen.tab = kStandInInsertTab;
  // `root` is not null here, because a null root always leaves an error and so returns above.
  ReadInsertTab(root.get(), reading, &seen);
  return seen;
}
