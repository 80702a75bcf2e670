#pragma once
#include "engine/Component.h"

namespace game {

// Turns its object about the up axis at a steady speed (clouds, moons, decorations).
class RotateEarth : public engine::Component {
 public:
  enum class Space { Self, World };
  Space m_RotateSpace = Space::Self;
  float m_RotateSpeed = 20;  // degrees per second

  void Update() override;
};

}  // namespace game
