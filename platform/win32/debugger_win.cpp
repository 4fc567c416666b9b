/*
 * Reports whether a debugger is attached and breaks into it, using one process-wide instance.
 */
#include <windows.h>

#include "common/ports/debugger.h"

namespace {

class WinDebugger : public Debugger {
 public:
  bool IsAttached() override { return IsDebuggerPresent() != FALSE; }
  void Break() override { DebugBreak(); }
};

}  // namespace

Debugger& SystemDebugger() {
  static WinDebugger debugger;
  return debugger;
}
