#pragma once
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
}

namespace game {

// The time-warp offers: hours of income for diamonds, opened from the speed window.
class BoostShopView : public HudWindow {
 public:
  static constexpr const char* kName = "BoostShopView";

  // Builds the window, hidden, under the windows' layer.
  static engine::Node* Build(engine::Node* layer);
};

}  // namespace game
