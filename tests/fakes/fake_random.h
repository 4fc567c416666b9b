/*
 * Replaces the random source with values a test picks: Queue appends at the back and Next takes
 * from the front.
 */
#pragma once

#include <cstdint>
#include <deque>

#include "common/ports/random_source.h"

// Hands out queued numbers, then 0.
class FakeRandom : public RandomSource {
 public:
  void Queue(int32_t value) { values_.push_back(value); }
  int32_t Next() override {
    if (values_.empty()) return 0;
    int32_t value = values_.front();
    values_.pop_front();
    return value;
  }

 private:
  std::deque<int32_t> values_;
};
