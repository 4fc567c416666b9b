// The main window's Language and About buttons: each shows its dialog modally over the
// window. A language change is shown in all three windows at once.
#include "dialog/win32/main_window.h"

// Each dialog is made when its button is first pressed, not with the main window: they
// are hidden until then, and making them would only delay the window's appearance.
void MainWindow::EnsureLanguageDialog() {
  if (!language_dialog_.handle()) language_dialog_.Create(handle());
}

void MainWindow::EnsureAboutDialog() {
  if (!about_dialog_.handle()) about_dialog_.Create(handle());
}

void MainWindow::OnLanguageButton() {
  presenter_.LanguageClicked();
  EnsureLanguageDialog();
  const bool confirmed = language_dialog_.Run();
  if (!presenter_.LanguageDialogClosed(confirmed)) return;
  ShowEverything();
  language_dialog_.ShowTexts();
  // An About dialog not made yet takes the language's texts when it is made.
  if (about_dialog_.handle()) about_dialog_.ShowTexts();
}

void MainWindow::OnAboutButton() {
  presenter_.AboutClicked();
  EnsureAboutDialog();
  about_dialog_.Run();
}
