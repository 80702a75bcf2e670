#pragma once
#include "engine/Component.h"

namespace game {

// Catches presses on empty screen space: each counts as a tap on the free-animal glow button.
class EggTrigger : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
