#include "game/board/PlanetTouchArea.h"

#include "game/board/SphereRotator.h"

namespace game {

void PlanetTouchArea::OnBeginDrag(const engine::PointerEventData& e) {
  if (SphereRotator* r = SphereRotator::Current()) r->BeginDrag(e.position);
}

void PlanetTouchArea::OnDrag(const engine::PointerEventData& e) {
  if (SphereRotator* r = SphereRotator::Current()) r->Drag(e.position);
}

void PlanetTouchArea::OnEndDrag(const engine::PointerEventData&) {
  if (SphereRotator* r = SphereRotator::Current()) r->EndDrag();
}

}  // namespace game
