/*
 * Forwards drags to the current SphereRotator and resolves taps by comparing the pointer with
 * projected node positions in UI units. Bubbles are tried before locks and the first match ends
 * the search, so overlapping targets go by list order, not by nearness.
 */
#include "game/board/PlanetTouchArea.h"

#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "game/board/ClickLock.h"
#include "game/board/MainGame.h"
#include "game/board/SphereRotator.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"

namespace game {

bool PlanetTouchArea::Near(const engine::Node* n, glm::vec2 tap) const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || !n->activeInHierarchy()) return false;
  const glm::vec3 s = cam->WorldToScreenPoint(n->WorldPosition());
  // A point behind the camera has no usable screen position.
  if (s.z <= 0) return false;
  const glm::vec2 d = engine::Camera::ScreenToUI(glm::vec2(s)) - tap;
  // Compares squares to avoid a root: 48 units become 2304.
  return glm::dot(d, d) <= tapRadius * tapRadius;
}

void PlanetTouchArea::OnPointerClick(const engine::PointerEventData& e) {
  SphereRotator* planet = SphereRotator::Current();
  if (!planet) return;
  if (MainGame* gm = MainGame::Instance())
    for (const MainGame::Bubble& b : gm->Bubbles)
      if (b.Go && Near(b.Go, e.position)) {
        TapBubble();
        return;
      }
  std::vector<ClickLock*> locks;
  // Searched anew on each tap, so locks added or removed since the last one are taken into
  // account.
  planet->node()->GetComponentsInChildren<ClickLock>(locks, false);
  for (ClickLock* lock : locks)
    if (Near(lock->node(), e.position)) {
      lock->OnClick();
      return;
    }
}

void PlanetTouchArea::TapBubble() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundUIClick();
  // Checked after the sound, so a tap still clicks while a window layer blocks the bubble window.
  if (WindowFlags::isUILayer) return;
  MainHud* hud = MainHud::Instance();
  MainGame* gm = MainGame::Instance();
  if (!hud || !gm) return;
  hud->OpenBubbleWindow(gm->GetTotalBubblesFactor());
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
