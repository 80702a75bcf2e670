#pragma once

namespace game {

// The saved boost countdowns and the speed base they multiply.
class BoostTimes {
 public:
  // No grant ever leaves this much income time; a saved figure beyond it is a broken save.
  static constexpr float kIncomeSanityLimit = 7 * 86400.0f;

  // Seconds read back from a save: not a number or negative is no boost, beyond `cap` is `cap`.
  static float Clamp(float saved, float cap);
  // Applies Clamp to the three loaded countdowns (speed and auto-merge at their caps), with a
  // log line for each one changed.
  static void ClampLoaded(float& speedTime, float& autoMergeTime, float& incomeTime, float speedCap, float autoMergeCap);
  // The runners' speed without a speed boost: "SpeedBuffNum" (1.5 for a gold member), 1 when
  // the saved figure is not a positive number.
  static float BaseSpeed();
};

}  // namespace game
