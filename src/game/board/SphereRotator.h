#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace game {

// Turns the planet slowly about the world's vertical axis, lets the player spin it by dragging,
// and reveals the children of `pre` one by one after the planet is built.
class SphereRotator : public engine::Component {
 public:
  glm::vec3 _lastPosition{0.0f};
  bool _running = false;
  float _elapsed = 0;  // seconds since the last drag
  engine::Node* pre = nullptr;
  // The rebirth statistics panel; while it shows, drags do not turn the planet.
  engine::Node* statisticsPanel = nullptr;

  static constexpr float kIdleDegreesPerSecond = 2.0f;
  static constexpr float kDragDegreesPerUnit = 0.3f;

  // The rotator of the planet now in the scene, or null.
  static SphereRotator* Current();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Pointer positions in UI units.
  void BeginDrag(glm::vec2 pointer);
  void Drag(glm::vec2 pointer);
  void EndDrag();

  engine::Routine RevealParts();

 private:
  // Turns the node by a rotation given in world space.
  void RotateWorld(const glm::quat& q);
  bool dragStarted_ = false;
};

}  // namespace game
