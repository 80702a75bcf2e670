// The era change's mask, on the HUD.
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/EvolveMask.h"

namespace game {

// Without a mask the callback runs at once, inside this call, so the era change goes ahead either
// way.
void CanvasManager::BeginEvolve(std::function<void()> then) {
  if (evolveMask) evolveMask->BeginEvolve(std::move(then));
  else if (then) then();
}

// Without a mask both callbacks run immediately, `then` still before `done`.
void CanvasManager::FinishEvolve(std::function<void()> then, std::function<void()> done) {
  if (evolveMask) {
    evolveMask->FinishEvolve(std::move(then), std::move(done));
    return;
  }
  if (then) then();
  if (done) done();
}

}  // namespace game
