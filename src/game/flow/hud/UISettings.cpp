/*
 * Flips the settings panel between open and closed, keeping the flag, the animator trigger and the
 * panel's visibility in step.
 */
#include "game/flow/hud/UISettings.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/presentation/SoundManager.h"

namespace game {

void UISettings::Toggle() {
  isOpen = !isOpen;
  if (settings) settings->SetTrigger(isOpen ? "Open" : "Close");
  if (panel) panel->SetActive(isOpen);
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

}  // namespace game
