#pragma once

#include <string>

#include "dialog/presenter/main_window_texts.h"

class Clock;
class LanguageReader;
class Registry;
class Shell;

// The About dialog's texts from the language, each its design text until the language
// is applied.
struct AboutDialogTexts {
  std::string caption = "About";
  std::string version = "Version:";
  std::string edition = "Office edition:";
  std::string home_page = "Home page:";
  std::string translator_label = "Translator:";
  std::string translator;  // the translator's name
  bool translator_shown = true;  // the row is hidden when the language names no translator
  std::string copyright;         // with the year in place of its first "[xxx]"
  std::string ok = "OK";
};

struct AboutDialogData {
  AboutDialogTexts texts;
  WindowFont font;  // the main window's; the product's title keeps a font of its own
  std::string title;              // the product's name, in every language
  std::string version;            // this build's
  std::string edition;            // the PowerPoint edition, detected at each showing
  std::string home_page_address;  // what the link opens
  std::string home_page_caption;  // what the link shows: the address without its scheme
};

// The About dialog apart from any window system.
class AboutDialogPresenter {
 public:
  // "class Clock": InsertKind's Clock would hide the name where both are seen.
  AboutDialogPresenter(Registry& registry, Shell& shell, class Clock& clock,
                       std::string home_page_address);

  // The language's texts and font, as the main window applies them; the copyright takes
  // the year of this moment.
  void ApplyLanguage(const LanguageReader& language);
  // Each showing looks for the PowerPoint edition anew.
  void Show();
  // Only a web address is opened.
  void HomePageClicked();

  const AboutDialogData& data() const { return data_; }

 private:
  Registry& registry_;
  Shell& shell_;
  class Clock& clock_;
  AboutDialogData data_;
};
