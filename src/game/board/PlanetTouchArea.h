#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace game {

// The `planet` node of the UI: the drop area over the planet; dragging on it spins the planet.
class PlanetTouchArea : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;
};

}  // namespace game
