#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Engine() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}
}  // namespace

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(Engine());
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 random bits mapped onto [0, 1] so that both ends can occur.
  const float t = static_cast<float>(Engine()() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
  return lo + (hi - lo) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
