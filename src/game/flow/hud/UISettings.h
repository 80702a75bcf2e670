#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

// Opens and closes the settings panel: its button toggles it; a press anywhere else, a window
// or an ad closes it.
class UISettings : public engine::Component {
 public:
  engine::Animator* settings = nullptr;
  engine::Node* panel = nullptr;
  bool isOpen = false;

  void Toggle();
  void Close();
  void Update() override;
};

}  // namespace game
