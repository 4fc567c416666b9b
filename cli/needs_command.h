#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct ToolSystem;

// The inputs of `vantorelle needs` as given on the command line.
struct NeedsOptions {
  std::string class_name;               // the control's class (ProgID)
  std::vector<std::string> properties;  // NAME=VALUE, names as the control publishes them
  std::string folder;                   // the presentation's folder; empty: the current one
  bool json = false;
};

// Prints what the control of the class and properties given needs from the
// presentation's folder, and the state of each file, as lines or as one JSON object.
// Returns the exit code: 0 when every file is found, 3 when one is missing, unreadable
// or refused, 64 for a class that is no Flash or Media Player control, a property
// that control does not have, or a folder that does not exist.
int RunNeeds(const NeedsOptions& options, ToolSystem& system, std::ostream& out,
             std::ostream& err);
