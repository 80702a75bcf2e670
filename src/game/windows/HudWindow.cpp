#include "game/windows/HudWindow.h"

#include "engine/Node.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/SoundManager.h"

namespace game {

void HudWindow::OnEnable() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  CanvasManager::isUILayer = true;
  CanvasManager::isUIOpen = true;
  if (setsOtherLayer)
    if (CanvasManager* hud = CanvasManager::Instance()) hud->isOtherLayerOpen = true;
  OnShown();
}

void HudWindow::OnDisable() {
  SoundManager::PlayUIQuit();
  CanvasManager::isUILayer = false;
  CanvasManager::isUIOpen = false;
  CanvasManager* hud = CanvasManager::Instance();
  if (setsOtherLayer && hud) hud->isOtherLayerOpen = false;
  OnHidden();
  if (resetsAutoPopUp && hud) hud->ResetAutoShowPageCountdown();
}

void HudWindow::Close() { node()->SetActive(false); }

}  // namespace game
