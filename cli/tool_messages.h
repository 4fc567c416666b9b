#pragma once

// What the tool says on its standard error when a command cannot do its work, each
// returning the exit code that goes with it.

#include <ostream>
#include <string>

// A command line the tool cannot take; `command` names the command whose help tells how
// ("needs"), empty for the tool's own.
int UsageError(std::ostream& err, const std::string& command, const std::string& reason);

// Work that failed.
int Failure(std::ostream& err, const std::string& reason);
