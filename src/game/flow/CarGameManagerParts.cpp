// The controller's method names for the jobs its parts do.
#include "engine/Time.h"
#include "game/flow/CarGameManager.h"

namespace game {

// Forwards the controller's balloon calls to balloonSchedule and its bubble calls to bubbles, so
// callers need to know only the controller. UpdateBubbles supplies the engine's frame time itself,
// which is why it takes no argument.
float CarGameManager::BallonIntervalForLevel(int lv) { return BalloonSchedule::IntervalForLevel(lv); }
void CarGameManager::InitBallon() { balloonSchedule.Start(); }
void CarGameManager::StopBallon() { balloonSchedule.Stop(); }

void CarGameManager::ProduceBubble(bool claimed) { bubbles.Produce(claimed); }
void CarGameManager::ClearBubbles(bool claimed) { bubbles.Clear(claimed); }
void CarGameManager::UpdateBubbles() { bubbles.Tick(engine::Time::deltaTime); }
float CarGameManager::GetTotalBubblesFactor() const { return bubbles.TotalFactor(); }

}  // namespace game
