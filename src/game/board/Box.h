#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "game/state/ModelBlock.h"

namespace game {

class Block;

// A 3D gift box variant of the egg: opens by itself after five seconds, or a second after a
// touch is released on it, and puts the animal of its record on its slot.
class Box : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  ModelBlock info;
  game::Block* Block = nullptr;

  void Start() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 private:
  engine::Routine OpenLater(float wait);
  void Open();
  void PlaceAnimal();
  bool opening_ = false;
  bool done_ = false;
};

}  // namespace game
