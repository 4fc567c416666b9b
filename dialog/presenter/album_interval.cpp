#include "dialog/presenter/album_interval.h"

#include <algorithm>

int BoundedInterval(int seconds) {
  return std::clamp(seconds, kShortestInterval, kLongestInterval);
}

int SteppedInterval(int current, int delta) {
  // In a wider type, so that no delta overflows the sum.
  const long long stepped = static_cast<long long>(current) + delta;
  return static_cast<int>(std::clamp<long long>(stepped, kShortestInterval, kLongestInterval));
}

int IntervalFromTypedText(const std::string& typed, int current) {
  std::size_t at = typed.find_first_not_of(" \t");
  const std::size_t end = typed.find_last_not_of(" \t");
  if (at == std::string::npos) return current;
  bool negative = false;
  if (typed[at] == '+' || typed[at] == '-') negative = typed[at++] == '-';
  if (at > end) return current;
  long long value = 0;
  for (; at <= end; ++at) {
    if (typed[at] < '0' || typed[at] > '9') return current;
    // Past the bounds the exact value no longer matters; stop before it overflows.
    value = std::min<long long>(value * 10 + (typed[at] - '0'), kLongestInterval + 1);
  }
  return BoundedInterval(static_cast<int>(negative ? -value : value));
}
