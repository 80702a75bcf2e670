#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// A sphere that rays hit; radius in the node's local units, scaled by its largest world scale.
class SphereCollider : public Component {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
