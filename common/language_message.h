#pragma once

#include <string>

class LanguageReader;
class Prompt;

// Shows `text` in a message box captioned with the language's message caption.
void ShowLanguageMessage(Prompt& prompt, const LanguageReader& language, const std::string& text);
