#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

// Opens and closes the settings panel.
class UISettings : public engine::Component {
 public:
  engine::Animator* settings = nullptr;
  engine::Node* panel = nullptr;
  bool isOpen = false;

  void Toggle();
};

}  // namespace game
