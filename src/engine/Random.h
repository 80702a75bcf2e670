#pragma once
#include <cstdint>

namespace engine {

// The one seeded random source for every random choice in the game.
class Random {
 public:
  static void Seed(uint32_t seed);
  // Integer range: lo inclusive, hi exclusive (hi <= lo gives lo).
  static int Range(int lo, int hi);
  // Float range: both ends inclusive.
  static float Range(float lo, float hi);
  // In [0, 1].
  static float Value();
};

}  // namespace engine
