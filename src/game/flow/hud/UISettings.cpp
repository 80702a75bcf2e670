#include "game/flow/hud/UISettings.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/GameFlags.h"

namespace game {

void UISettings::Toggle() {
  isOpen = !isOpen;
  if (settings) settings->SetTrigger(isOpen ? "Open" : "Close");
  if (panel) panel->SetActive(isOpen);
  // Over the HUD's side buttons, which are built after it.
  if (panel && isOpen) panel->SetAsLastSibling();
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

void UISettings::Close() {
  if (!isOpen) return;
  isOpen = false;
  if (settings) settings->SetTrigger("Close");
  if (panel) panel->SetActive(false);
}

void UISettings::Update() {
  if (!isOpen) return;
  if (WindowFlags::isUILayer || WindowFlags::isUIOpen || GameFlags::isAd) {
    Close();
    return;
  }
  auto& engine = engine::Engine::Instance();
  const engine::Input& input = engine.input();
  if (!input.pressedThisFrame()) return;
  // A press on the panel or on its own button is theirs; any other closes the panel.
  for (engine::Node* n = engine::Input::HitTest(engine, input.pointerPosition()); n; n = n->parent())
    if (n == panel || n == node()) return;
  Close();
}

}  // namespace game
