#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace game {

// Moves its node in a straight line (world positions) over a given time, then calls back once.
class LineMove : public engine::Component {
 public:
  float Duration = 1;
  std::function<void()> CompletedAction;
  glm::vec3 End{0};
  glm::vec3 Begin{0};

  void Start() override;
  void Update() override;
  void MoveTo(float x, float y, float z, float duration, std::function<void()> action);
  bool running() const { return _running; }

 private:
  float _elapsed = 0;
  bool _running = false;
};

}  // namespace game
