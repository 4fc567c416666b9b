// The main window's Language and About buttons: each shows its dialog modally over the
// window. A language change is shown in all three windows at once.
#include "dialog/win32/main_window.h"

void MainWindow::CreateDialogs() {
  language_dialog_.Create(window_.get());
  about_dialog_.Create(window_.get());
}

void MainWindow::OnLanguageButton() {
  presenter_.LanguageClicked();
  const bool confirmed = language_dialog_.Run();
  if (!presenter_.LanguageDialogClosed(confirmed)) return;
  ShowEverything();
  language_dialog_.ShowTexts();
  about_dialog_.ShowTexts();
}

void MainWindow::OnAboutButton() {
  presenter_.AboutClicked();
  about_dialog_.Run();
}
