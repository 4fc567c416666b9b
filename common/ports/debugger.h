#pragma once

// The debugger that a developer may have attached to the host process.
class Debugger {
 public:
  virtual ~Debugger() = default;
  virtual bool IsAttached() = 0;
  // Stops in the attached debugger. Only call it when one is attached: without one the
  // system would end the process, and the process is PowerPoint's.
  virtual void Break() = 0;
};

// The running system's debugger probe (chosen by the build).
Debugger& SystemDebugger();
