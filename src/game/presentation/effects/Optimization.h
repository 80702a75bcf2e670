#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace game {

// Distance activation: every half second the objects of `list` are switched on near the target
// and off farther than `radius`; the target is `target`, else the first node tagged "PlayerTarget".
class Optimization : public engine::Component {
 public:
  float radius = 20;
  engine::Node* target = nullptr;
  std::vector<engine::Node*> list;

  void OnEnable() override;
  void OnDisable() override;
  // One pass over the list.
  void Apply();

 private:
  engine::Node* FindTarget() const;
  engine::Routine Repeat();
  engine::RoutineId routine_ = 0;
};

}  // namespace game
