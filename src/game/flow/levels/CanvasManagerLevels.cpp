// The HUD's level-reward countdown.
#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/levels/LevelUpView.h"

namespace game {

// Sets the time and shows or hides the label at once; the text itself follows in
// UpdateLevelRewardCountdown. That method treats 0 as still running, so a negative value is what
// ends the countdown.
void CanvasManager::SetLevelRewardCountdown(float seconds) {
  levelRewardCountdown = seconds;
  if (TextLevelRewardCountdown) TextLevelRewardCountdown->node()->SetActive(seconds > 0);
}

void CanvasManager::UpdateLevelRewardCountdown() {
  LevelUpView* view = LevelUpView::Instance();
  if (levelRewardCountdown < 0) {
    if (TextLevelRewardCountdown && TextLevelRewardCountdown->node()->activeSelf())
      TextLevelRewardCountdown->node()->SetActive(false);
    if (view && view->isOpen()) view->UpdateCountdown("");
    return;
  }
  // Shown before this frame's time is taken off, and rounded to the nearest second: 59.6 shows as
  // 60, 59.4 as 59.
  const std::string text = ClockText(static_cast<int>(std::lround(levelRewardCountdown)));
  if (TextLevelRewardCountdown) {
    if (!TextLevelRewardCountdown->node()->activeSelf()) TextLevelRewardCountdown->node()->SetActive(true);
    // The text changes about once a second, so the comparison spares setting it every frame.
    if (TextLevelRewardCountdown->text() != text) TextLevelRewardCountdown->SetText(text);
  }
  if (view && view->isOpen()) view->UpdateCountdown(text);
  levelRewardCountdown -= engine::Time::deltaTime;
}

}  // namespace game
