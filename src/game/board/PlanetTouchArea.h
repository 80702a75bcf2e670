#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace game {

// The `planet` node of the UI: the drop area over the planet. Dragging on it spins the planet;
// a tap on it reaches what stands on the planet: the reward bubbles and the lock markers.
class PlanetTouchArea : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  // How near a tap must land to a bubble's or lock marker's projected centre, in UI units.
  float tapRadius = 48.0f;

  void OnPointerClick(const engine::PointerEventData& e) override;
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

 private:
  bool Near(const engine::Node* n, glm::vec2 tap) const;
  // A visible bubble: the click sound, then the bubble window unless a window layer is open.
  void TapBubble();
};

}  // namespace game
