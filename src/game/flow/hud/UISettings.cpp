#include "game/flow/hud/UISettings.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/presentation/SoundManager.h"

namespace game {

void UISettings::Toggle() {
  isOpen = !isOpen;
  if (settings) settings->SetTrigger(isOpen ? "Open" : "Close");
  if (panel) panel->SetActive(isOpen);
  // Over the HUD's side buttons, which are built after it.
  if (panel && isOpen) panel->SetAsLastSibling();
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

}  // namespace game
