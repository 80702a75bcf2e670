#pragma once
#include "engine/Signal.h"

namespace engine {

// App-wide settings the front end reads: the frame rate it paces a window to, and a call to
// give back memory that caches keep for later.
struct AppSettings {
  static inline int targetFrameRate = 60;
  // Raised when the app asks every cache to drop what it does not need now.
  static inline Signal<> trimMemory;
  // Seconds per frame at the target rate (60 Hz for a rate that makes no sense).
  static double FrameSeconds() { return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60); }
};

}  // namespace engine
