#pragma once

// Paths cross the core as plain byte strings built by appending names to a folder that
// already ends with a separator.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif
