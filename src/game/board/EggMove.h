#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// The free egg flying from the board's start point to the slot it reserved; on arrival the
// board builds the resting egg (BlocksManager::showegg).
class EggMove : public engine::Component {
 public:
  engine::Node* target = nullptr;  // the slot's node
  float MoveSpeed = 400;           // world units per second
  int level = 0;
  std::string type = "box_normal";
  int count = 0;  // the slot index
  // What the board does with the egg once it arrived (the egg's node, hidden, is handed over);
  // without it the egg is destroyed.
  std::function<void(EggMove& egg, engine::Node* node)> arrived;

  static constexpr float kArrivalDistance = 0.1f;

  void Update() override;

 private:
  bool arrived_ = false;
};

}  // namespace game
