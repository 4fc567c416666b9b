#pragma once

// Local wall-clock time as the user's machine tells it.
struct LocalTime {
  int year = 0;
  int month = 0;   // 1-12
  int day = 0;     // 1-31
  int weekday = 0; // 0 Sunday - 6 Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
};

// The running system's clock (chosen by the build). "class": where the insert request's
// InsertKind is seen too, its Clock would hide the name.
class Clock& SystemClock();
