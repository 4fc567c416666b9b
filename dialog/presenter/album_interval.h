#pragma once

#include <string>

// The seconds each album picture stays, as the interval's up-down control holds them.
constexpr int kShortestInterval = 2;
constexpr int kLongestInterval = 20;

// `seconds` brought within the bounds.
int BoundedInterval(int seconds);

// The interval after the up-down control's arrows moved it by `delta` from `current`.
int SteppedInterval(int current, int delta);

// The interval after the user typed `typed` into its box: a whole number (an optional
// sign and decimal digits, blanks around them allowed) brought within the bounds, or
// `current` for anything else, as OK reads the control's position, never the box.
int IntervalFromTypedText(const std::string& typed, int current);
