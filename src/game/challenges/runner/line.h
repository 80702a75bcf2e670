#pragma once
#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game::runner {

// The rope: a thin bar stretched from the rider's hand to the lasso's loop every frame.
class line : public engine::Component {
 public:
  engine::Node* cubeBottom = nullptr;
  engine::Node* cubeTop = nullptr;
  engine::Node* lr = nullptr;

  void LateUpdate() override;
};

}  // namespace game::runner
