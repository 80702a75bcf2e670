#pragma once

namespace engine {

// Frame time, advanced by the engine's Step.
struct Time {
  static inline float deltaTime = 0;          // scaled
  static inline float unscaledDeltaTime = 0;
  static inline double time = 0;              // scaled seconds since start
  static inline double unscaledTime = 0;
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 1.0f / 50.0f;
  static inline long frameCount = 0;
};

}  // namespace engine
