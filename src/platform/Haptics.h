#pragma once

namespace platform {

// Stand-in for the phone's vibration: a desktop has none, so it counts the requests.
class Haptics {
 public:
  static void Vibrate() { ++count_; }
  static int count() { return count_; }
  static void Reset() { count_ = 0; }

 private:
  static inline int count_ = 0;
};

}  // namespace platform
