#pragma once

#include <cstdint>

// Pseudo-random numbers for whatever need not be repeatable (where a new shape lands).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A non-negative 31-bit value.
  virtual int32_t Next() = 0;
};
