/*
 * Checks ParsePictureList, which reads the name attribute of each child of the text's first
 * element and returns nullopt when the text is not well formed.
 */
#include "common/picture_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Only direct children with a non-empty name count, whatever their tag. Comments, the declaration,
// deeper elements and elements after the first are ignored. Known entities are decoded to UTF-8,
// while an unknown one is kept as written.
TEST(ParsePictureList, ReadsTheNamesOfTheRootsChildren) {
  const struct {
    const char* what;
    std::string text;
    Names names;
  } cases[] = {
      {"as the dialog writes it",
       "\xEF\xBB\xBF<images>\r\n  <image name=\"Pic1.jpg\"></image>\r\n"
       "  <image name=\"Pic2.JPEG\"></image>\r\n</images>\r\n",
       {"Pic1.jpg", "Pic2.JPEG"}},
      {"no pictures", "<images></images>", {}},
      {"a declaration, comments, other elements, single quotes",
       "<?xml version=\"1.0\"?><!-- <image name=\"no.jpg\"/> --><list>"
       "<photo name='a.jpg' size=\"1\"/><image/><image name=\"\"/>"
       "<image title=\"x\" name=\"b.jpg\"><image name=\"deeper.jpg\"/></image></list>",
       {"a.jpg", "b.jpg"}},
      {"entities", "<images><image name=\"a&amp;b &#233;&#x4E2D;&lt;.jpg\"/></images>",
       {"a&b \xC3\xA9\xE4\xB8\xAD<.jpg"}},
      {"two elements: the first one's children", "<a><i name='x'/></a><b><i name='y'/></b>",
       {"x"}},
      {"an entity it does not know stays", "<images><image name=\"a&b;.jpg\"/></images>",
       {"a&b;.jpg"}},
  };
  for (const auto& test : cases)
    EXPECT_EQ(ParsePictureList(test.text), std::optional<Names>(test.names)) << test.what;
}

// Empty or bare text, unclosed or mismatched tags, an unclosed comment, and attributes without
// quotes or without a value all give nullopt rather than a partial list.
TEST(ParsePictureList, RefusesWhatIsNotOneElement) {
  for (const char* text : {"", "Pic1.jpg", "<images>", "<images><image name=\"a.jpg\"></images>",
                           "<images></image>", "<images/><images",
                           "<images><image name=\"a.jpg/></images>",
                           "<images><image name=a.jpg/></images>", "<images><!-- </images>",
                           "<images><image name></image></images>"})
    EXPECT_EQ(ParsePictureList(text), std::nullopt) << text;
}

}  // namespace
