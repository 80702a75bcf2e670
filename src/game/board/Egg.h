#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"

namespace game {

class Block;

// An egg resting on a slot (templates "Prefabs/Egg" and "Prefabs/Egg_Normal"). Its record is
// saved as the animal when it is placed, so it hatches one second after it is created, at once
// when tapped, and comes back as the animal after a restart.
class Egg : public engine::Component, public engine::IPointerClickHandler {
 public:
  game::Block* Block = nullptr;
  // Puts the animal of the slot's record on the slot; given by the board that placed the egg.
  std::function<void(game::Block* slot)> placeAnimal;

  static constexpr float kHatchDelay = 1.0f;

  void Start() override;
  void OnPointerClick(const engine::PointerEventData& e) override;

  engine::Routine OpenBox();
  // Puts the animal of the slot's record on the slot and removes the egg.
  void Hatch();

 private:
  bool hatched_ = false;
};

}  // namespace game
