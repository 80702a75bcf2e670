#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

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
  // Raised by a counted tap; the mist screen turns the planet to the next mist.
  static inline engine::Signal<> tapped;
};

}  // namespace game
