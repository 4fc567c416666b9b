#pragma once

// Every language text that the code asks for, by section and key, in one place, so that
// a key is renamed here only.

struct LanguageKey {
  const char* section;
  const char* key;
};

// The caption of every message box.
constexpr LanguageKey kMessageCaption{"Common", "Message"};

// The font of every window.
constexpr LanguageKey kFontSize{"LanguageProperty", "FontSize"};
constexpr LanguageKey kCharSet{"LanguageProperty", "CharSet"};

// What OK tells the user when it stops.
constexpr LanguageKey kFileMissingText{"Content", "String002"};
constexpr LanguageKey kCannotReplaceText{"Content", "String003"};     // [xxx] the file
constexpr LanguageKey kCopyFailedText{"Content", "String004"};        // [xxx] name, [yyy] folder
constexpr LanguageKey kAlbumCopyFailedText{"Content", "String005"};   // [xxx] name, [yyy] folder
constexpr LanguageKey kNamesTakenText{"Content", "String006"};        // [xxx] first, [yyy] folder
constexpr LanguageKey kTooLongText{"Content", "String007"};           // [xxx] the value
constexpr LanguageKey kFontNameTooLongText{"Content", "String008"};   // [xxx] the font

// What the add-in tells the user.
constexpr LanguageKey kPresentationUnsavedText{"AddIn", "String001"};
constexpr LanguageKey kControlFailedText{"AddIn", "String003"};
constexpr LanguageKey kUnreadableMovieText{"AddIn", "String004"};    // [xxx] the SWF
