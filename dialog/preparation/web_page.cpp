/*
 * Turns a typed address into a web-page object. DecideWebAddress settles whether a forwarding page
 * is needed; if so, Prepare picks a numbered page name. Prepare then checks both paths against
 * their fields, writes the page and the template, and fills the request. For a file address, the
 * address itself is the media path.
 */
#include "dialog/preparation/web_page.h"

#include "common/ascii.h"
#include "common/attribute_text.h"
#include "dialog/preparation/generated_file.h"
#include "dialog/preparation/numbered_names.h"
#include "dialog/preparation/request_fields.h"
#include "dialog/preparation/template_extraction.h"

WebAddress DecideWebAddress(const std::string& typed) {
  // Shorter than 8 is at most a bare scheme ("http://" alone), which names no site.
  if (typed.size() < 8) return {"http://" + typed, true};
  if (StartsWithIgnoringAsciiCase(typed, "file://")) return {typed, false};
  if (StartsWithIgnoringAsciiCase(typed, "http://") ||
      StartsWithIgnoringAsciiCase(typed, "https://"))
    return {typed, true};
  return {"http://" + typed, true};
}

std::string ForwardingPage(const std::string& address) {
  // The address is escaped for the attribute, so a quote in it cannot end the content value early.
  return "<html>\r\n"
         "<head>\r\n"
         "<meta http-equiv=\"refresh\" content=\"0.1;url=" + EscapeForAttribute(address) + "\">\r\n"
         "<title>\r\n"
         "</title>\r\n"
         "</head>\r\n"
         "<body>\r\n"
         "</body>\r\n"
         "</html>\r\n";
}

OkResult Prepare(const WebPagePage& page, Preparation& prep, TInsertRequest& staged) {
  const WebAddress web = DecideWebAddress(page.url);
  std::string media_path = web.address;
  TemplateExtraction player;
  // media_path holds the address until now; it is replaced by the chosen page name only when a
  // page is needed.
  if (web.needs_page) RETURN_IF_STOPPED(ChooseNumberedName(prep, kWebPages, &media_path));
  RETURN_IF_STOPPED(PlanTemplate(prep, PlayerTemplate(WebPage), &player));
  RETURN_IF_STOPPED(RequireFits(prep, media_path, kPathFieldSize));
  RETURN_IF_STOPPED(RequireFits(prep, player.path, kPathFieldSize));
  if (web.needs_page) {
    RETURN_IF_STOPPED(
        WriteGeneratedFile(prep, prep.folder + media_path, ForwardingPage(web.address)));
  }
  RETURN_IF_STOPPED(ExtractTemplate(prep, player));
  staged.Kind = WebPage;
  SetField(staged.MediaPath, media_path);
  SetField(staged.PlayerPath, player.path);
  return Prepared();
}
