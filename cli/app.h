#pragma once

#include <iosfwd>

// The vantorelle tool's entry, with its streams passed in so tests can run it.
// Returns the process exit code.
int RunVantorelle(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
