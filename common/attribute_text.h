#pragma once

#include <string>

// `text` made safe inside a double-quoted HTML or XML attribute: a quote cannot end it
// and a line break cannot split it (nor be read back as a space), yet the reader gets
// back the same text. The web page's forwarding address and the ribbon's texts go
// through it.
std::string EscapeForAttribute(const std::string& text);
