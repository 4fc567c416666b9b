/*
 * Builds the main window's texts and font from a language file, and gives the page list's design
 * entries. DesignPageEntries is the default of MainWindowTexts::page_entries. ReadMainWindowTexts
 * assigns every field of MainWindowTexts from the language, so the design defaults show only until
 * a language is applied.
 */
#include "dialog/presenter/main_window_texts.h"

#include "common/language_keys.h"
#include "common/language_reader.h"

// Entry i is kInsertKinds[i].design_entry, so the array follows the order of kInsertKinds.
std::array<std::string, kInsertKindCount> DesignPageEntries() {
  std::array<std::string, kInsertKindCount> entries;
  for (int page = 0; page < kInsertKindCount; ++page) entries[page] = kInsertKinds[page].design_entry;
  return entries;
}

// The result starts from the design texts, but every field is then assigned, so an empty text from
// the language replaces the design one too.
MainWindowTexts ReadMainWindowTexts(const LanguageReader& language) {
  auto text = [&language](const LanguageKey& key) { return language.GetText(key); };
  MainWindowTexts texts;
  // Page entries and headings share their index with DesignPageEntries: position i in
  // kInsertKinds.
  for (int page = 0; page < kInsertKindCount; ++page) {
    texts.page_entries[page] = text(kInsertKinds[page].page_entry);
    texts.headings[page] = text(kInsertKinds[page].heading);
  }
  texts.flash_file = text(kFlashFileLabel);
  texts.flash_embed = text(kFlashEmbedCheck);
  texts.flv_file = text(kFlvFileLabel);
  texts.mp3_file = text(kMp3FileLabel);
  texts.player_style = text(kPlayerStyleLabel);
  texts.scrolling_text = text(kScrollingTextLabel);
  texts.scrolling_font = text(kScrollingFontLabel);
  texts.bold = text(kBoldCheck);
  texts.italic = text(kItalicCheck);
  texts.scrolling_size = text(kScrollingSizeLabel);
  texts.scrolling_leading = text(kScrollingLeadingLabel);
  texts.text_color = text(kTextColorLabel);
  texts.image_files = text(kImageFilesLabel);
  texts.background_music = text(kBackgroundMusicLabel);
  texts.transitions_label = text(kTransitionsLabel);
  // kTransitionKeys[i] fills transitions[i], whose design text is the i-th of the list that starts
  // with "Randomize".
  for (int transition = 0; transition < kTransitionCount; ++transition)
    texts.transitions[transition] = text(kTransitionKeys[transition]);
  texts.interval = text(kIntervalLabel);
  texts.seconds = text(kSecondsLabel);
  texts.music_loop = text(kMusicLoopCheck);
  texts.photo_loop = text(kPhotoLoopCheck);
  texts.clock_style = text(kClockStyleLabel);
  texts.media_file = text(kMediaFileLabel);
  texts.url = text(kUrlLabel);
  texts.preview_none = text(kPreviewNoneText);
  texts.about = text(kAboutButton);
  texts.language = text(kLanguageButton);
  texts.ok = text(kOkButton);
  texts.cancel = text(kCancelButton);
  return texts;
}

WindowFont ReadWindowFont(const LanguageReader& language) {
  // Name, size and charset are read anew on each call, and the name is passed on even when it is
  // empty.
  return WindowFont{language.GetText(kFontName), language.FontSize(), language.CharSet()};
}
