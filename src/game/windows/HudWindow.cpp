/*
 * Turns the activation of a window's node into shared flags, sounds, registry notes and the
 * OnShown and OnHidden hooks. Close only deactivates the node; OnDisable does the rest.
 */
#include "game/windows/HudWindow.h"

#include "engine/Node.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game {

void HudWindow::OnEnable() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  // Read before the flags are set below, or the window would take its own flags for another's.
  overAnother_ = stacks && (WindowFlags::isUILayer || WindowFlags::isOtherLayerOpen);
  if (!overAnother_) {
    WindowFlags::isUILayer = true;
    WindowFlags::isUIOpen = true;
    if (setsOtherLayer) WindowFlags::isOtherLayerOpen = true;
  }
  if (WindowRegistry* r = WindowRegistry::Instance()) r->NoteShown(node());
  OnShown();
}

void HudWindow::OnDisable() {
  SoundManager::PlayUIQuit();
  if (!overAnother_) {
    WindowFlags::isUILayer = false;
    WindowFlags::isUIOpen = false;
    if (setsOtherLayer) WindowFlags::isOtherLayerOpen = false;
  }
  if (WindowRegistry* r = WindowRegistry::Instance()) r->NoteHidden(node());
  OnHidden();
  // Emitted after OnHidden, so listeners find the window's own cleanup done.
  WindowRegistry::closed.Emit(node()->name(), resetsAutoPopUp);
}

void HudWindow::Close() { node()->SetActive(false); }

}  // namespace game
