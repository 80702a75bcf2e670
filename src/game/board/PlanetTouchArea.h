#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace game {

// The `planet` node of the UI: the drop area over the planet. Dragging on it spins the planet;
// a tap on it reaches the lock markers (ClickLock) standing on the planet.
class PlanetTouchArea : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  // How near a tap must land to a lock marker's projected centre, in UI units.
  float lockTapRadius = 48.0f;

  void OnPointerClick(const engine::PointerEventData& e) override;
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;
};

}  // namespace game
