/*
 * Groups fixed values as static members, read without an instance; the vector is an inline
 * variable, so many sources can include this header and still share one definition.
 */
#pragma once
#include <glm/vec3.hpp>

namespace game {

// Animation and audio constants of the windows.
struct VariablesEnums {
  static constexpr float AnimationDurationFade = 0.5f;
  static constexpr float FillAmountDurationFade = 0.2f;
  static constexpr float AnimationDurationShake = 0.3f;
  static constexpr float VolumeMusicPlayer = 0.6f;
  static constexpr float VolumeSoundPlayer = 1.0f;
  static constexpr float WaitForSeconds = 1.0f;
  static constexpr float WaitForHalfSeconds = 0.5f;
  static constexpr float WaitForDoubleFrame = 0.25f;
  static inline const glm::vec3 AnimationShakeLength{0.1f, 0.1f, 0.1f};
};

}  // namespace game
