/*
 * Reports whether a tracer is attached by reading the process's status file, and breaks into the
 * tracer by raising SIGTRAP; each call of SystemDebugger returns the same static instance.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/ports/debugger.h"

namespace {

// Linux names the tracing process in /proc/self/status; elsewhere no debugger is seen.
class PosixDebugger : public Debugger {
 public:
  bool IsAttached() override {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string field = "TracerPid:";
    while (std::getline(status, line)) {
      if (line.compare(0, field.size(), field) != 0) continue;
      // A nonzero TracerPid is the tracing process's id, and zero means nothing traces this
      // process.
      return std::strtol(line.c_str() + field.size(), nullptr, 10) != 0;
    }
    return false;
  }
  void Break() override { std::raise(SIGTRAP); }
};

}  // namespace

Debugger& SystemDebugger() {
  static PosixDebugger debugger;
  return debugger;
}
