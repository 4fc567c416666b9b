#pragma once

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "cli/app.h"
#include "cli/tool_system.h"

// What one run of the tool left: its exit code and what it wrote.
struct CommandResult {
  int code;
  std::string out;
  std::string err;
  nlohmann::ordered_json json() const { return nlohmann::ordered_json::parse(out); }
};

// Runs the tool with `args` (its name left out) against `system`, as a user runs it.
inline CommandResult RunTool(std::vector<std::string> args, ToolSystem& system) {
  args.insert(args.begin(), "vantorelle");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int code = RunVantorelle(static_cast<int>(argv.size()), argv.data(), out, err, system);
  return {code, out.str(), err.str()};
}
