#pragma once

#include <cstdint>
#include <random>

#include "common/ports/random_source.h"

// The generator the add-in draws positions from, seeded once when it connects.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : engine_(seed) {}
  int32_t Next() override;

 private:
  std::mt19937 engine_;
};
