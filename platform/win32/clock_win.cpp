/*
 * Reads the local date and time from GetLocalTime into a LocalTime, through one shared WinClock.
 */
#include <windows.h>

#include "common/ports/clock.h"

namespace {

class WinClock : public Clock {
 public:
  LocalTime Now() override {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wDayOfWeek, t.wHour, t.wMinute, t.wSecond};
  }
};

}  // namespace

Clock& SystemClock() {
  static WinClock clock;
  return clock;
}
