#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Node;
}

namespace game {

// Moves its node in a straight line, then calls back once: to a point over a given time (MoveTo
// in world positions, MoveLocalTo within its parent), or after a node at a given speed until it
// is within a distance of it (Follow). The one mover of the flying effects, coins, eggs and the
// sliding pages.
class LineMove : public engine::Component {
 public:
  float Duration = 1;
  std::function<void()> CompletedAction;
  glm::vec3 End{0};
  glm::vec3 Begin{0};

  void Start() override;
  void Update() override;
  void MoveTo(float x, float y, float z, float duration, std::function<void()> action);
  void MoveLocalTo(glm::vec3 end, float duration, std::function<void()> action);
  // Steps `speed` world units a second towards where `target` is now; a step that would pass it
  // lands on it. Calls back once the node is nearer than `arrival`.
  void Follow(engine::Node* target, float speed, float arrival, std::function<void()> action);
  // Stops where it is, without the call back.
  void Stop();
  bool running() const { return _running; }

 private:
  void Arrive();
  float _elapsed = 0;
  bool _running = false;
  bool _local = false;
  bool _following = false;
  engine::Handle<engine::Node> _target;
  float _speed = 0;
  float _arrival = 0;
};

}  // namespace game
