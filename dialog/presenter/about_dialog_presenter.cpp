#include "dialog/presenter/about_dialog_presenter.h"

#include <cstdio>
#include <utility>

#include "common/language_keys.h"
#include "common/language_reader.h"
#include "common/placeholders.h"
#include "common/ports/clock.h"
#include "common/ports/shell.h"
#include "dialog/host_checks.h"
#include "dialog/presenter/flash_download.h"
#include "dialog/presenter/product.h"

namespace {

std::string FourDigitYear(int year) {
  char text[16];
  // The year is padded with zeros to four digits, so 987 gives "0987"; the buffer holds the text
  // of any int.
  std::snprintf(text, sizeof text, "%04d", year);
  return text;
}

// "https://example.org/x" shows as "example.org/x": where the link goes, without the
// part every web address has.
std::string WithoutScheme(const std::string& address) {
  const std::size_t scheme_end = address.find("://");
  // The three characters of "://" are skipped; an address without them is shown whole.
  return scheme_end == std::string::npos ? address : address.substr(scheme_end + 3);
}

}  // namespace

AboutDialogPresenter::AboutDialogPresenter(Registry& registry, Shell& shell, class Clock& clock,
                                           std::string home_page_address)
    : registry_(registry), shell_(shell), clock_(clock) {
  data_.title = kProductTitle;
  data_.version = ProductVersion();
  // The caption is taken before the address is moved into the data, which would leave the
  // parameter empty.
  data_.home_page_caption = WithoutScheme(home_page_address);
  data_.home_page_address = std::move(home_page_address);
}

void AboutDialogPresenter::ApplyLanguage(const LanguageReader& language) {
  AboutDialogTexts& texts = data_.texts;
  data_.font = ReadWindowFont(language);
  texts.caption = language.GetText(kAboutCaption);
  texts.version = language.GetText(kAboutVersionLabel);
  texts.edition = language.GetText(kAboutEditionLabel);
  texts.home_page = language.GetText(kAboutHomePageLabel);
  texts.ok = language.GetText(kOkButton);
  texts.copyright =
      FillPlaceholders(language.GetText(kAboutCopyright), FourDigitYear(clock_.Now().year));
  // A row that is hidden keeps the texts it had.
  const std::string translator = language.GetText(kTranslatorName);
  texts.translator_shown = !translator.empty();
  if (texts.translator_shown) {
    texts.translator_label = language.GetText(kAboutTranslatorLabel);
    texts.translator = translator;
  }
}

void AboutDialogPresenter::Show() { data_.edition = DetectOfficeEdition(registry_); }

void AboutDialogPresenter::HomePageClicked() {
  // An address that IsWebAddress rejects never reaches the shell, so the click then does nothing.
  if (IsWebAddress(data_.home_page_address)) shell_.OpenAddress(data_.home_page_address);
}
