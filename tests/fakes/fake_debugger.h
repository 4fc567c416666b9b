/*
 * Stands in for a debugger: a test sets whether one is attached, and Break only counts calls.
 */
#pragma once

#include "common/ports/debugger.h"

class FakeDebugger : public Debugger {
 public:
  void set_attached(bool attached) { attached_ = attached; }
  int breaks() const { return breaks_; }
  bool IsAttached() override { return attached_; }
  void Break() override { ++breaks_; }

 private:
  bool attached_ = false;
  int breaks_ = 0;
};
