#pragma once

// The identifiers of the main window's controls: the view's own, and what a program
// that drives the dialog through its controls (the tests, an automation tool) finds
// them by. The page list and buttons are children of the main window; every other
// control is a child of its page.
namespace control_id {

constexpr int kPageList = 100;
constexpr int kAbout = 101;
constexpr int kLanguage = 102;
constexpr int kOk = 103;
constexpr int kCancel = 104;
constexpr int kFirstPage = 110;  // the pages' own windows: kFirstPage + page index

constexpr int kFlashFile = 200;
constexpr int kFlashFilePicker = 201;
constexpr int kFlashEmbed = 202;

constexpr int kFlvFile = 210;
constexpr int kFlvFilePicker = 211;

constexpr int kMp3File = 220;
constexpr int kMp3FilePicker = 221;
constexpr int kPlayerStyle = 222;

constexpr int kScrollingText = 230;
constexpr int kScrollingFont = 231;
constexpr int kBold = 232;
constexpr int kItalic = 233;
constexpr int kScrollingSize = 234;
constexpr int kScrollingLeading = 235;
constexpr int kTextColor = 236;

constexpr int kAlbumPictures = 240;
constexpr int kAlbumAdd = 241;
constexpr int kAlbumDelete = 242;
constexpr int kAlbumUp = 243;
constexpr int kAlbumDown = 244;
constexpr int kAlbumMusic = 245;
constexpr int kAlbumMusicPicker = 246;
constexpr int kTransitions = 247;
constexpr int kInterval = 248;
constexpr int kIntervalUpDown = 249;
constexpr int kMusicLoop = 250;
constexpr int kPhotoLoop = 251;

constexpr int kClocks = 260;

constexpr int kMediaFile = 270;
constexpr int kMediaFilePicker = 271;

constexpr int kUrl = 280;

}  // namespace control_id

// The main window's caption and class, by which it is found.
constexpr wchar_t kMainWindowCaption[] = L"Vantorelle";
constexpr wchar_t kMainWindowClass[] = L"VantorelleMainWindow";
