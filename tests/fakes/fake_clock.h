/*
 * A Clock whose time stands still at whatever the test last set.
 */
#pragma once

#include "common/ports/clock.h"

class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalTime now = {}) : now_(now) {}
  void set_now(LocalTime now) { now_ = now; }
  LocalTime Now() override { return now_; }

 private:
  LocalTime now_;
};
