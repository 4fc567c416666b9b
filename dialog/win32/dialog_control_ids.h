#pragma once

#include <windows.h>

// The Language and About dialogs' classes and controls, by which the view builds them and a
// program that drives the dialog (the tests, an automation tool) finds them. Their OK
// and Cancel buttons are IDOK and IDCANCEL, the keys' own commands.
constexpr wchar_t kLanguageDialogClass[] = L"VantorelleLanguageDialog";
constexpr wchar_t kAboutDialogClass[] = L"VantorelleAboutDialog";

namespace language_dialog_id {

constexpr int kLanguageLabel = 300;
constexpr int kLanguages = 301;  // the drop-down list of languages
constexpr int kTranslate = 302;  // the link to the English language file

}  // namespace language_dialog_id

namespace about_dialog_id {

constexpr int kProductIcon = 320;
constexpr int kTitle = 321;
constexpr int kVersionLabel = 322;
constexpr int kVersion = 323;
constexpr int kEditionLabel = 324;
constexpr int kEdition = 325;  // the PowerPoint edition
constexpr int kHomePageLabel = 326;
constexpr int kHomePage = 327;  // the link to the home page
constexpr int kTranslatorLabel = 328;
constexpr int kTranslator = 329;
constexpr int kCopyright = 330;

}  // namespace about_dialog_id
