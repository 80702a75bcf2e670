#pragma once
#include <string>

namespace engine {
class Node;
}

namespace game {

// A press the player cannot afford: the button shakes for a moment and the HUD's warning says
// why, so that no price looks ready and does nothing.
struct RefusedPress {
  static constexpr float kSeconds = 0.3f;
  static constexpr float kAmplitude = 10.0f;
  static void Answer(engine::Node* button, const std::string& warningKey);
};

}  // namespace game
