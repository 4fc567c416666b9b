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
constexpr LanguageKey kFontName{"LanguageProperty", "FontName"};
constexpr LanguageKey kFontSize{"LanguageProperty", "FontSize"};
constexpr LanguageKey kCharSet{"LanguageProperty", "CharSet"};

// The main window's page list and the pages' headings are each kind's own, in
// common/insert_kinds.def.

// The pages' labels and check boxes.
constexpr LanguageKey kFlashFileLabel{"Content", "FlashFile"};
constexpr LanguageKey kFlashEmbedCheck{"Content", "FlashEmbed"};
constexpr LanguageKey kFlvFileLabel{"Content", "FlvFile"};
constexpr LanguageKey kMp3FileLabel{"Content", "Mp3File"};
constexpr LanguageKey kPlayerStyleLabel{"Content", "PlayerStyle"};
constexpr LanguageKey kScrollingTextLabel{"Content", "Content"};
constexpr LanguageKey kScrollingFontLabel{"Content", "Font"};
constexpr LanguageKey kBoldCheck{"Content", "Bold"};
constexpr LanguageKey kItalicCheck{"Content", "Italic"};
constexpr LanguageKey kScrollingSizeLabel{"Content", "Size"};
constexpr LanguageKey kScrollingLeadingLabel{"Content", "Leading"};
constexpr LanguageKey kTextColorLabel{"Content", "TextColor"};
constexpr LanguageKey kImageFilesLabel{"Content", "ImageFiles"};
constexpr LanguageKey kBackgroundMusicLabel{"Content", "BackgroundMusic"};
constexpr LanguageKey kTransitionsLabel{"Content", "Transitions"};
constexpr LanguageKey kMusicLoopCheck{"Content", "MusicLoop"};
constexpr LanguageKey kPhotoLoopCheck{"Content", "PhotoLoop"};
constexpr LanguageKey kIntervalLabel{"Content", "Interval"};
constexpr LanguageKey kSecondsLabel{"Content", "Seconds"};
constexpr LanguageKey kClockStyleLabel{"Content", "ClockStyle"};
constexpr LanguageKey kMediaFileLabel{"Content", "MediaFile"};
constexpr LanguageKey kUrlLabel{"Content", "URL"};

// The album's transitions by index; the index, not the name, reaches the player.
constexpr LanguageKey kTransitionKeys[] = {
    {"Content", "Trans0"}, {"Content", "Trans1"}, {"Content", "Trans2"}, {"Content", "Trans3"},
    {"Content", "Trans4"}, {"Content", "Trans5"}, {"Content", "Trans6"}, {"Content", "Trans7"}};

// The file dialogs' filters: description and pattern pairs separated by vertical bars.
constexpr LanguageKey kFlashFilter{"Content", "FlashFilter"};
constexpr LanguageKey kFlvFilter{"Content", "FlvFilter"};
constexpr LanguageKey kMp3Filter{"Content", "Mp3Filter"};
constexpr LanguageKey kImageFilter{"Content", "ImageFilter"};
constexpr LanguageKey kMediaFilter{"Content", "MediaFilter"};

// What the album picture picker's preview shows for a file it cannot show.
constexpr LanguageKey kPreviewNoneText{"Content", "PreviewNone"};

// The main window's buttons.
constexpr LanguageKey kAboutButton{"Common", "About"};
constexpr LanguageKey kLanguageButton{"Common", "Language"};
constexpr LanguageKey kOkButton{"Common", "Ok"};
constexpr LanguageKey kCancelButton{"Common", "Cancel"};

// What a file picker tells the user of a file of another type.
constexpr LanguageKey kWrongFileTypeText{"Content", "String001"};

// What OK tells the user when it stops.
constexpr LanguageKey kFileMissingText{"Content", "String002"};
constexpr LanguageKey kCannotReplaceText{"Content", "String003"};     // [xxx] the file
constexpr LanguageKey kCopyFailedText{"Content", "String004"};        // [xxx] name, [yyy] folder
constexpr LanguageKey kAlbumCopyFailedText{"Content", "String005"};   // [xxx] name, [yyy] folder
constexpr LanguageKey kNamesTakenText{"Content", "String006"};        // [xxx] first, [yyy] folder
constexpr LanguageKey kTooLongText{"Content", "String007"};           // [xxx] the value
constexpr LanguageKey kFontNameTooLongText{"Content", "String008"};   // [xxx] the font
// A path that the system code page cannot spell and that has no short form.
constexpr LanguageKey kUnspellablePathText{"Content", "String009"};
// A file chosen as a Flash movie that has no SWF signature or no whole frame; the add-in
// tells the same of a movie that changed before it was inserted.
constexpr LanguageKey kNotAMovieText{"Content", "String010"};          // [xxx] the file
// The Flash movie page's question when the movie needs a newer Flash Player than the one
// installed: [xxx] the version it needs, [yyy] the installed one.
constexpr LanguageKey kNewerMovieText{"Content", "String011"};

// What the add-in tells the user.
constexpr LanguageKey kPresentationUnsavedText{"AddIn", "String001"};
constexpr LanguageKey kFlashPlayerMissingText{"AddIn", "String002"};  // OK opens the download page
constexpr LanguageKey kControlFailedText{"AddIn", "String003"};
constexpr LanguageKey kUnreadableMovieText{"AddIn", "String004"};    // [xxx] the SWF
// The ribbon button's longer description, under its screentip.
constexpr LanguageKey kRibbonSupertip{"AddIn", "Supertip"};
// The "Check media" command: its caption on the ribbon and in the Insert menu, and its
// ribbon button's longer description.
constexpr LanguageKey kCheckMediaCaption{"AddIn", "CheckMedia"};
constexpr LanguageKey kCheckMediaSupertip{"AddIn", "CheckMediaSupertip"};
constexpr LanguageKey kCheckMediaUnsavedText{"AddIn", "CheckMediaUnsaved"};
// Warned when the dialog opens in an Office set to block the Flash control.
constexpr LanguageKey kOfficeBlocksFlashText{"AddIn", "OfficeBlocksFlash"};

// The language's own description: its name in the Language dialog's list (read without
// trimming) and its translator, named in the About dialog.
constexpr LanguageKey kLanguageName{"LanguageProperty", "Name"};
constexpr LanguageKey kTranslatorName{"LanguageProperty", "Translator"};

// The About dialog.
constexpr LanguageKey kAboutCaption{"AboutForm", "Caption"};
constexpr LanguageKey kAboutVersionLabel{"AboutForm", "Version"};
constexpr LanguageKey kAboutEditionLabel{"AboutForm", "Edition"};
constexpr LanguageKey kAboutHomePageLabel{"AboutForm", "Homepage"};
constexpr LanguageKey kAboutTranslatorLabel{"AboutForm", "Translator"};
constexpr LanguageKey kAboutCopyright{"AboutForm", "Copyright"};  // [xxx] the year

// The Language dialog.
constexpr LanguageKey kLanguageCaption{"LanguageForm", "Caption"};
constexpr LanguageKey kLanguageListLabel{"LanguageForm", "Language"};
constexpr LanguageKey kTranslateLink{"LanguageForm", "Translate"};

// The media check: the list of a presentation's media objects and their files, and the
// collection of the presentation with its files into a folder.
constexpr LanguageKey kCheckCaption{"MediaCheck", "Caption"};
constexpr LanguageKey kCheckPlaceColumn{"MediaCheck", "ColumnPlace"};
constexpr LanguageKey kCheckKindColumn{"MediaCheck", "ColumnKind"};
constexpr LanguageKey kCheckShapeColumn{"MediaCheck", "ColumnShape"};
constexpr LanguageKey kCheckFileColumn{"MediaCheck", "ColumnFile"};
constexpr LanguageKey kCheckStateColumn{"MediaCheck", "ColumnState"};
constexpr LanguageKey kCollectButton{"MediaCheck", "Collect"};
constexpr LanguageKey kCloseButton{"MediaCheck", "Close"};
// Where an object sits.
constexpr LanguageKey kSlidePlace{"MediaCheck", "Slide"};              // [xxx] its number
constexpr LanguageKey kMasterPlace{"MediaCheck", "Master"};
constexpr LanguageKey kDesignMasterPlace{"MediaCheck", "DesignMaster"}; // [xxx] the design
constexpr LanguageKey kTitleMasterPlace{"MediaCheck", "TitleMaster"};
constexpr LanguageKey kDesignTitleMasterPlace{"MediaCheck", "DesignTitleMaster"};  // [xxx] the design
constexpr LanguageKey kLayoutPlace{"MediaCheck", "Layout"};             // [xxx] the layout
// What a file is to its object, and the rows of an object without files.
constexpr LanguageKey kFoundState{"MediaCheck", "Found"};
constexpr LanguageKey kMissingState{"MediaCheck", "Missing"};
constexpr LanguageKey kOutsideFoundState{"MediaCheck", "OutsideFound"};
constexpr LanguageKey kOutsideMissingState{"MediaCheck", "OutsideMissing"};
constexpr LanguageKey kUnreadableState{"MediaCheck", "Unreadable"};  // [xxx] the reason
constexpr LanguageKey kRefusedState{"MediaCheck", "Refused"};        // [xxx] the reason
constexpr LanguageKey kWebAddressState{"MediaCheck", "WebAddress"};
constexpr LanguageKey kNoFileState{"MediaCheck", "NoFile"};
constexpr LanguageKey kUnreadableObjectState{"MediaCheck", "UnreadableObject"};  // [xxx] why
constexpr LanguageKey kOtherControlKind{"MediaCheck", "OtherControl"};
// Why a file is unreadable or refused, by NeedReason (kCannotOpen shows the system's own).
constexpr LanguageKey kFolderNotFileReason{"MediaCheck", "ReasonFolderNotFile"};
constexpr LanguageKey kFileNotFolderReason{"MediaCheck", "ReasonFileNotFolder"};
constexpr LanguageKey kPictureListBrokenReason{"MediaCheck", "ReasonPictureListBroken"};
constexpr LanguageKey kPictureListTooLargeReason{"MediaCheck", "ReasonPictureListTooLarge"};
constexpr LanguageKey kParentFolderReason{"MediaCheck", "ReasonParentFolder"};
constexpr LanguageKey kAbsolutePathReason{"MediaCheck", "ReasonAbsolutePath"};
constexpr LanguageKey kNotFullyQualifiedReason{"MediaCheck", "ReasonNotFullyQualified"};
constexpr LanguageKey kDeviceNameReason{"MediaCheck", "ReasonDeviceName"};
constexpr LanguageKey kBadCharacterReason{"MediaCheck", "ReasonBadCharacter"};
constexpr LanguageKey kTooLongReason{"MediaCheck", "ReasonTooLong"};
constexpr LanguageKey kUnspellableReason{"MediaCheck", "ReasonUnspellable"};
// The line under the list.
constexpr LanguageKey kCheckSummary{"MediaCheck", "Summary"};  // [xxx] objects, [yyy] files
constexpr LanguageKey kAllFoundSummary{"MediaCheck", "AllFound"};
constexpr LanguageKey kNotAllFoundSummary{"MediaCheck", "NotAllFound"};  // [xxx] how many
// The collection.
constexpr LanguageKey kChooseFolderText{"MediaCheck", "ChooseFolder"};
constexpr LanguageKey kNoTargetText{"MediaCheck", "NoTarget"};              // [xxx] folder
constexpr LanguageKey kOwnFolderText{"MediaCheck", "OwnFolder"};
constexpr LanguageKey kUnspellableTargetText{"MediaCheck", "UnspellableFolder"};
constexpr LanguageKey kNamesThereText{"MediaCheck", "NamesThere"};  // [xxx] folder, [yyy] first
constexpr LanguageKey kNoFreeFolderText{"MediaCheck", "NoFreeFolder"};      // [xxx] folder
constexpr LanguageKey kProgressCaption{"MediaCheck", "Progress"};
constexpr LanguageKey kCopyingText{"MediaCheck", "Copying"};                // [xxx] file
constexpr LanguageKey kCompleteReport{"MediaCheck", "ReportComplete"};      // [xxx] folder
constexpr LanguageKey kCancelledReport{"MediaCheck", "ReportCancelled"};    // [xxx] folder
constexpr LanguageKey kFailedReport{"MediaCheck", "ReportFailed"};  // [xxx] why, [yyy] folder
constexpr LanguageKey kRefusedReport{"MediaCheck", "ReportRefused"};       // [xxx] why
constexpr LanguageKey kCopiedReport{"MediaCheck", "ReportCopied"};          // [xxx] how many
constexpr LanguageKey kLeftOutReport{"MediaCheck", "ReportLeftOut"};  // [xxx] file, [yyy] why
constexpr LanguageKey kCopyFailedReport{"MediaCheck", "ReportCopyFailed"};  // [xxx] file, [yyy] why
// [xxx] the copy's name
constexpr LanguageKey kDefaultFormatReport{"MediaCheck", "ReportDefaultFormat"};
constexpr LanguageKey kControlsSetReport{"MediaCheck", "ReportControlsSet"};
constexpr LanguageKey kControlsNotSetReport{"MediaCheck", "ReportControlsNotSet"};  // [xxx] why
constexpr LanguageKey kUnspellablePresentationText{"MediaCheck", "UnspellablePresentation"};
