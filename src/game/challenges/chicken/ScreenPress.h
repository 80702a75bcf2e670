#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace game {

class BladeController;

// The screen behind the HUD: pressed, the animal descends; released, it stops.
class ScreenPress : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  BladeController* controller = nullptr;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
