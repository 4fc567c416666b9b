/*
 * Writes the tool's error lines to `err` and returns the exit code that goes with each.
 */
#include "cli/tool_messages.h"

#include "cli/exit_codes.h"

int UsageError(std::ostream& err, const std::string& command, const std::string& reason) {
  // For "needs", the hint reads 'vantorelle needs --help'.
  const std::string help = command.empty() ? "vantorelle --help" : "vantorelle " + command + " --help";
  err << "vantorelle: " << reason << "\nRun '" << help << "' for usage.\n";
  return kExitUsage;
}

int Failure(std::ostream& err, const std::string& reason) {
  err << "vantorelle: " << reason << '\n';
  return kExitFailure;
}
