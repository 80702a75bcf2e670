#pragma once
#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// A lock icon on the planet: it stays upright for the camera, and a tap on it (when no window
// covers the board) brings up the mist view.
class ClickLock : public engine::Component {
 public:
  engine::Node* mistView = nullptr;  // the mist purchase view, when the scene has one

  void Update() override;
  // The planet's tap handling calls this for a tap on the icon.
  void OnClick();
};

}  // namespace game
