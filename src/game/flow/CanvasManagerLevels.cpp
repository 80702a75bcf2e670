// The HUD's level-reward countdown.
#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/state/TimeText.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/levels/LevelUpView.h"

namespace game {

void CanvasManager::SetLevelRewardCountdown(float seconds) {
  levelRewardCountdown = seconds;
  if (TextLevelRewardCountdown) TextLevelRewardCountdown->node()->SetActive(seconds > 0);
}

// Meant to run once a frame, because each call that draws takes one deltaTime off the countdown.
void CanvasManager::UpdateLevelRewardCountdown() {
  LevelUpView* view = LevelUpView::Instance();
  // Zero still goes on to the drawing below; the label is hidden once the value is negative.
  if (levelRewardCountdown < 0) {
    if (TextLevelRewardCountdown && TextLevelRewardCountdown->node()->activeSelf())
      TextLevelRewardCountdown->node()->SetActive(false);
    if (view && view->isOpen()) view->UpdateCountdown("");
    return;
  }
  // The text changes once a second; build it only then.
  const int seconds = static_cast<int>(TimeText::Whole(levelRewardCountdown, true));
  const bool changed = seconds != lastCountdownSecond_;
  lastCountdownSecond_ = seconds;
  if (TextLevelRewardCountdown) {
    if (!TextLevelRewardCountdown->node()->activeSelf()) TextLevelRewardCountdown->node()->SetActive(true);
    // A label that has no text yet is filled even when the second equals the last one.
    if (changed || TextLevelRewardCountdown->text().empty()) TextLevelRewardCountdown->SetText(TimeText::Clock(seconds));
  }
  // An open view gets the text on each call, changed or not, so one opened in the middle of a
  // second need not wait for the next.
  if (view && view->isOpen()) view->UpdateCountdown(TimeText::Clock(seconds));
  levelRewardCountdown -= engine::Time::deltaTime;
}

}  // namespace game
