/*
 * Groups tween lengths, in seconds, as compile-time constants; with no state and nothing to run,
 * they can be used from any code that includes them, and a changed value takes effect once that
 * code is rebuilt.
 */
#pragma once

namespace game {

struct GlobalDefine {
  // Tween durations in seconds.
  struct Durations {
    static constexpr float DurationMovingMerge = 0.2f;
    static constexpr float DurationMoving = 0.1f;
    static constexpr float DurationMovingLine = 0.5f;
    static constexpr float DurationShakeScale = 0.2f;
    static constexpr float DurationFillAmount = 0.2f;
    static constexpr float DurationTimeScale = 0.25f;
    static constexpr float DurationScale = 0.2f;
    static constexpr float DurationDrop = 0.2f;
    static constexpr float DurationMovingUpFx = 0.5f;
    static constexpr float DurationMovingBack = 1.0f;
    static constexpr float DurationFade = 0.35f;
    static constexpr float DurationMovingHand = 1.0f;
  };
};

}  // namespace game
