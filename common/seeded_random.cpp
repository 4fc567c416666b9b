/*
 * Draws numbers from a Mersenne Twister seeded once; Next drops the lowest bit, so results run
 * from 0 to 2^31 - 1 and are never negative.
 */
#include "common/seeded_random.h"

int32_t SeededRandom::Next() { return static_cast<int32_t>(engine_() >> 1); }
