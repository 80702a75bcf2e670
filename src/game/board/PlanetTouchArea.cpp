#include "game/board/PlanetTouchArea.h"

#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "game/board/SphereRotator.h"
#include "game/flow/hud/ClickLock.h"

namespace game {

void PlanetTouchArea::OnPointerClick(const engine::PointerEventData& e) {
  SphereRotator* planet = SphereRotator::Current();
  engine::Camera* cam = engine::Camera::Main();
  if (!planet || !cam) return;
  std::vector<ClickLock*> locks;
  planet->node()->GetComponentsInChildren<ClickLock>(locks, false);
  for (ClickLock* lock : locks) {
    const glm::vec3 s = cam->WorldToScreenPoint(lock->node()->WorldPosition());
    if (s.z <= 0) continue;
    const glm::vec2 d = engine::Camera::ScreenToUI(glm::vec2(s)) - e.position;
    if (glm::dot(d, d) <= lockTapRadius * lockTapRadius) {
      lock->OnClick();
      return;
    }
  }
}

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
