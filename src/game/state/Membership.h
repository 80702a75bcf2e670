#pragma once
#include "engine/Signal.h"

namespace game {

// The gold membership as the HUD and the windows see it: `PlayerProgress::Get().isGoldVip` is the state;
// this signal is raised whenever the membership starts or ends.
class Membership {
 public:
  static constexpr const char* kProduct = "Gold Membership";
  static bool IsMember();
  static inline engine::Signal<> changed;
};

}  // namespace game
