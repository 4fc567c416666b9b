/*
 * Shows a message box whose caption is read fresh from the language file on each call.
 */
#include "common/language_message.h"

#include "common/language_keys.h"
#include "common/language_reader.h"
#include "common/ports/prompt.h"

void ShowLanguageMessage(Prompt& prompt, const LanguageReader& language, const std::string& text) {
  prompt.ShowMessage(language.GetText(kMessageCaption), text);
}
