#include "dialog/preparation/web_page.h"

#include "common/attribute_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/ports/file_system.h"
#include "dialog/preparation/ok_handler.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

TEST(WebPage, TheSchemeDecidesTheAddressAndWhetherAPageIsWritten) {
  const struct {
    const char* typed;
    const char* address;
    bool needs_page;
  } cases[] = {
      {"a.co/xy", "http://a.co/xy", true},
      {"http://", "http://http://", true},
      {"file://", "http://file://", true},
      {"www.example.com", "http://www.example.com", true},
      {"http://example.com", "http://example.com", true},
      {"HTTP://Example.com/A", "HTTP://Example.com/A", true},
      {"hTtP://example.com", "hTtP://example.com", true},
      {"https://example.com/?q=1", "https://example.com/?q=1", true},
      {"HTTPS://example.com", "HTTPS://example.com", true},
      {"ftp://example.com", "http://ftp://example.com", true},
      {"  www.example.com", "http://  www.example.com", true},
      {"  http://example.com", "http://  http://example.com", true},
      {"file:///C:/Talks/page.htm", "file:///C:/Talks/page.htm", false},
      {"FILE:///C:/Talks/page.htm", "FILE:///C:/Talks/page.htm", false},
      {"File://server/share/a b.htm", "File://server/share/a b.htm", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    const WebAddress web = DecideWebAddress(test.typed);
    EXPECT_EQ(web.address, test.address);
    EXPECT_EQ(web.needs_page, test.needs_page);
  }
}

// Quotes, angle brackets and ampersands become entities, and CR and LF become numeric references.
// An apostrophe stays, since the page quotes the attribute with double quotes. An existing entity
// is escaped again: "&quot;" becomes "&amp;quot;".
TEST(WebPage, TheAddressCannotLeaveItsAttribute) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"http://example.com/a?b=1", "http://example.com/a?b=1"},
      {"http://x/\"><script>", "http://x/&quot;&gt;&lt;script&gt;"},
      {"http://x/?a=1&b=2", "http://x/?a=1&amp;b=2"},
      {"http://x/&quot;", "http://x/&amp;quot;"},
      {"http://x/a\r\nb", "http://x/a&#13;&#10;b"},
      {"http://x/it's", "http://x/it's"},
      // Big5 characters whose second bytes are letters and a backslash stay whole.
      {"http://x/\xA7\x41\xB3\x5C", "http://x/\xA7\x41\xB3\x5C"},
  };
  for (const auto& test : cases) EXPECT_EQ(EscapeForAttribute(test.text), test.escaped);
}

// The URL is escaped once inside the content attribute, each line ends in CR LF, and the refresh
// waits 0.1 seconds.
TEST(WebPage, TheForwardingPageHasNineLines) {
  EXPECT_EQ(ForwardingPage("http://example.com/?a=1&b=\"2\""),
            "<html>\r\n"
            "<head>\r\n"
            "<meta http-equiv=\"refresh\" content=\"0.1;url=http://example.com/?a=1&amp;b=&quot;2&quot;\">\r\n"
            "<title>\r\n"
            "</title>\r\n"
            "</head>\r\n"
            "<body>\r\n"
            "</body>\r\n"
            "</html>\r\n");
}

class WebPageOnDisk : public PreparationOnDisk {
 protected:
  // Registers the browser template, whose text is copied to Browser.swf in the folder.
  WebPageOnDisk() { templates_.Add("BROWSER", "browser button"); }

  OkResult Press(const std::string& url, TInsertRequest* request) {
    return PreparationOnDisk::Press(WebPagePage{url}, request);
  }
};

// Browser001.htm already exists, so the first press takes 002 and each later one takes the next
// number; the existing file is left as it was. The record gets the page's bare name as MediaPath
// and the folder's Browser.swf as PlayerPath.
TEST_F(WebPageOnDisk, AWebAddressGetsANumberedForwardingPageOfItsOwn) {
  ASSERT_TRUE(SystemFileSystem().WriteWholeFile(folder_ + "Browser001.htm", "another object's page", nullptr));
  const struct {
    const char* typed;
    const char* page;
    const char* address;
  } cases[] = {
      {"www.example.com", "Browser002.htm", "http://www.example.com"},
      {"HTTP://Example.com", "Browser003.htm", "HTTP://Example.com"},
      {"https://example.com/\"x\"", "Browser004.htm", "https://example.com/&quot;x&quot;"},
      // ANSI bytes, no byte order mark: the page is read in the system code page.
      {"http://x/\xC4\xE3", "Browser005.htm", "http://x/\xC4\xE3"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    TInsertRequest request;
    ASSERT_TRUE(Press(test.typed, &request).ok());
    // Everything but these four fields must equal the reset record.
    TInsertRequest expected = ResetRequest();
    expected.Confirmed = 1;
    expected.Kind = WebPage;
    std::strcpy(expected.MediaPath, test.page);
    std::strcpy(expected.PlayerPath, (folder_ + "Browser.swf").c_str());
    EXPECT_TRUE(SameRecord(request, expected)) << request.MediaPath << " " << request.PlayerPath;
    const std::string page = ReadWholeFile(folder_ + test.page);
    EXPECT_EQ(page.substr(0, 16), "<html>\r\n<head>\r\n");
    // The escaped address must sit inside the content attribute, followed by the title line.
    EXPECT_NE(page.find(std::string("content=\"0.1;url=") + test.address + "\">\r\n<title>"),
              std::string::npos)
        << page;
  }
  EXPECT_EQ(ReadWholeFile(folder_ + "Browser001.htm"), "another object's page");
  EXPECT_EQ(ReadWholeFile(folder_ + "Browser.swf"), "browser button");
  EXPECT_TRUE(prompt_.messages().empty());
}

TEST_F(WebPageOnDisk, AFileAddressIsPassedAsTypedWithoutAPage) {
  for (const char* typed : {"file:///C:/Talks/a.htm", "FILE://server/x.htm", "File:///x"}) {
    SCOPED_TRACE(typed);
    TInsertRequest request;
    ASSERT_TRUE(Press(typed, &request).ok());
    EXPECT_EQ(request.Kind, WebPage);
    EXPECT_STREQ(request.MediaPath, typed);
    EXPECT_EQ(std::string(request.PlayerPath), folder_ + "Browser.swf");
  }
  EXPECT_FALSE(SystemFileSystem().FileExists(folder_ + "Browser001.htm"));
}

TEST(WebPage, WhenAllNumbersAreTakenNothingIsReused) {
  FakeFileSystem files;
  for (int number = 1; number <= 999; ++number) {
    std::string digits = std::to_string(number);
    // Pads to three digits: 7 becomes "007".
    digits.insert(0, 3 - digits.size(), '0');
    files.AddFile("C:\\Talks\\Browser" + digits + ".htm", "someone's page");
  }
  LanguageFileForTests language;
  FakeTemplateStore templates;
  templates.Add("Browser", "player");
  FakePrompt prompt;
  // This preparation works on the fake files, with "C:\Talks\" as its folder.
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), "C:\\Talks\\");
  TInsertRequest request = ResetRequest();
  // With all 999 numbers in use, the press is refused with one message, no page is overwritten,
  // the player is not copied, and the request is the stopped one.
  EXPECT_EQ(PressOk(WebPagePage{"www.example.com"}, prep, request).outcome, OkOutcome::kRefused);
  ASSERT_EQ(prompt.messages().size(), 1u);
  EXPECT_EQ(prompt.messages()[0].text,
            "From <Browser001.htm> on, <C:\\Talks\\> is full ([xxx]).");
  EXPECT_EQ(files.Contents("C:\\Talks\\Browser999.htm"), "someone's page");
  EXPECT_FALSE(files.FileExists("C:\\Talks\\Browser.swf"));
  EXPECT_TRUE(SameRecord(request, StoppedRequest()));
}

}  // namespace
