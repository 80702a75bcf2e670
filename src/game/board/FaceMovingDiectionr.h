#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace game {

// Turns its object a tenth of the way each frame towards the direction it moved in.
class FaceMovingDiectionr : public engine::Component {
 public:
  glm::vec3 lastPos{0.0f};
  glm::vec3 moveDir{0.0f};

  void Start() override;
  void Update() override;
  // The object's forward (+Z) in world space.
  glm::vec3 Forward() const;
};

}  // namespace game
