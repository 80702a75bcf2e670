#pragma once
#include "engine/Component.h"

namespace game {

// Keeps its node's first child shown once the highest animal level reaches `level`, so that a
// feature's button appears the moment it unlocks.
class ShowFromLevel : public engine::Component {
 public:
  int level = 1;
  void Update() override;
};

}  // namespace game
