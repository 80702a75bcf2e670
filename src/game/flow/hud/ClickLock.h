#pragma once
#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// A lock icon on the planet: it stays upright for the camera, and a tap on it (when no window
// covers the board) turns the planet to the next mist and opens its info panel.
class ClickLock : public engine::Component {
 public:
  void Update() override;
  // The planet's tap handling calls this for a tap on the icon.
  void OnClick();
};

}  // namespace game
