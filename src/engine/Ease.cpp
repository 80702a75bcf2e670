/*
 * Turns linear progress into eased progress with one formula per curve; it keeps no state and
 * expects t within 0 to 1.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0f + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    // Each branch moves t to its own low point and lifts the parabola: t = 0.5 takes the second,
    // where 0.5 - 0.5455 = -0.0455 gives about 0.766.
    case Ease::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
      if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
      return t -= 2.625f / d, n * t * t + 0.984375f;
    }
    case Ease::OutElastic: {
      // The ends are returned exactly, because the formula would give about 1.0005 at t = 1.
      if (t <= 0 || t >= 1) return t;
      constexpr float c4 = 2 * std::numbers::pi_v<float> / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::InOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
  }
  return t;
}

}  // namespace engine
