#include "game/board/PlanetTouchArea.h"

#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "game/board/SphereRotator.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/hud/ClickLock.h"
#include "game/presentation/SoundManager.h"
#include "game/windows/BubbleView.h"
#include "game/windows/WindowFlags.h"

namespace game {

bool PlanetTouchArea::Near(const engine::Node* n, glm::vec2 tap) const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || !n->activeInHierarchy()) return false;
  const glm::vec3 s = cam->WorldToScreenPoint(n->WorldPosition());
  if (s.z <= 0) return false;
  const glm::vec2 d = engine::Camera::ScreenToUI(glm::vec2(s)) - tap;
  return glm::dot(d, d) <= tapRadius * tapRadius;
}

void PlanetTouchArea::OnPointerClick(const engine::PointerEventData& e) {
  SphereRotator* planet = SphereRotator::Current();
  if (!planet) return;
  if (CarGameManager* gm = CarGameManager::Instance())
    for (const CarGameManager::Bubble& b : gm->Bubbles)
      if (b.Go && Near(b.Go, e.position)) {
        TapBubble();
        return;
      }
  std::vector<ClickLock*> locks;
  planet->node()->GetComponentsInChildren<ClickLock>(locks, false);
  for (ClickLock* lock : locks)
    if (Near(lock->node(), e.position)) {
      lock->OnClick();
      return;
    }
}

void PlanetTouchArea::TapBubble() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundUIClick();
  if (WindowFlags::isUILayer) return;
  CanvasManager* hud = CanvasManager::Instance();
  CarGameManager* gm = CarGameManager::Instance();
  if (!hud || !gm || !hud->BubbleView) return;
  if (auto* view = hud->BubbleView->GetComponent<BubbleView>()) view->Show(gm->GetTotalBubblesFactor());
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
