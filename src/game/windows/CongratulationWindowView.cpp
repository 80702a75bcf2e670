/*
 * Resets its layout whenever it is enabled, so InitWithIcon and InitWithType have to be called
 * after the window is activated, or OnEnable would undo their work.
 */
#include "game/windows/CongratulationWindowView.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game {

void CongratulationWindowView::OnEnable() {
  type = 0;
  // Must be read before the next line raises the flag, or the window would never count as the one
  // that opened it.
  openedFlag_ = !WindowFlags::isUIOpen;
  WindowFlags::isUIOpen = true;
  if (WindowRegistry* r = WindowRegistry::Instance()) r->NoteShown(node());
  if (commonReward) commonReward->SetActive(true);
  if (vipReward) vipReward->SetActive(false);
  if (icon) icon->node()->SetSize({180, 200});
  if (coinreward) coinreward->SetActive(false);
}

void CongratulationWindowView::OnDisable() {
  SoundManager::PlayUIQuit();
  // Shown over another window, that window clears the flag when it closes; shown alone, the
  // flag would otherwise stay up and stop the automatic pop-ups for good.
  if (openedFlag_) WindowFlags::isUIOpen = false;
  openedFlag_ = false;
  if (WindowRegistry* r = WindowRegistry::Instance()) r->NoteHidden(node());
}

void CongratulationWindowView::InitWithIcon(const std::string& sp, const std::string& description, float w, float y,
                                            bool hasFrame) {
  if (icon) {
    icon->sprite = sp;
    icon->node()->SetSize({w, y});
  }
  if (des) des->SetText(description);
  if (frameIcon) frameIcon->SetActive(hasFrame);
  // An empty description means there is no text to show, and the coin reward node appears in its
  // place.
  if (description.empty() && coinreward) coinreward->SetActive(true);
}

void CongratulationWindowView::InitWithType(int t) {
  // Only 6 switches to the VIP layout; other values keep the common one that OnEnable set up.
  if (t != 6) return;
  if (commonReward) commonReward->SetActive(false);
  if (vipReward) vipReward->SetActive(true);
}

}  // namespace game
