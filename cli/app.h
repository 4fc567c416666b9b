#pragma once

#include <iosfwd>

struct ToolSystem;

// The vantorelle tool's entry, with its streams passed in so tests can run it.
// Returns the process exit code.
int RunVantorelle(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The same, on the machine parts given.
int RunVantorelle(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                  ToolSystem& system);
