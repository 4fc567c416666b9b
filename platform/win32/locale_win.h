#pragma once

#include <string>

// The pieces of the Windows Locale adapter, open to tests.

// `text`, bytes in `from_code_page`, converted to `to_code_page` through UTF-16. Bytes
// that are not valid in the source become the system's replacement character, and
// characters the target lacks become "?" (or their nearest look-alike); nothing is
// dropped. When Windows does not know either code page, ASCII passes and every other
// byte becomes "?".
std::string ConvertCodePage(const std::string& text, unsigned from_code_page,
                            unsigned to_code_page);

// The code page that ToTerminal writes: the console's output code page when standard
// output is a console, UTF-8 otherwise.
unsigned TerminalCodePage();
