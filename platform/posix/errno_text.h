#pragma once

#include <cstring>
#include <string>

// The system's text for an errno value, as the reason in a message of our own
// ("Cannot open ...: <reason>").
inline std::string ErrnoText(int code) { return std::strerror(code); }
