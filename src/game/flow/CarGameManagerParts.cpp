// The controller's method names for the jobs its parts do.
#include "engine/Time.h"
#include "game/flow/CarGameManager.h"

namespace game {

float CarGameManager::BalloonIntervalForLevel(int lv) { return BalloonSchedule::IntervalForLevel(lv); }
void CarGameManager::InitBalloon() { balloonSchedule.Start(); }
void CarGameManager::StopBalloon() { balloonSchedule.Stop(); }

// With claimed set, bubbles now on show send their effects to the coin counter before the new
// schedule starts.
void CarGameManager::ProduceBubble(bool claimed) { bubbles.Produce(claimed); }
void CarGameManager::ClearBubbles(bool claimed) { bubbles.Clear(claimed); }
void CarGameManager::UpdateBubbles() { bubbles.Tick(engine::Time::deltaTime); }
// Bubbles that are hidden add nothing, so the result is 0 while none is on show.
float CarGameManager::GetTotalBubblesFactor() const { return bubbles.TotalFactor(); }

}  // namespace game
