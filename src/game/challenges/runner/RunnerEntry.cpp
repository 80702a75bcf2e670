#include "game/challenges/runner/RunnerEntry.h"

#include "engine/Engine.h"
#include "game/state/GameFlags.h"

namespace game::runner {

void EnterRunner() {
  // A run is not time away: the main scene that comes back does not pay offline earnings for it.
  GameFlags::_bIntoChallenge = true;
  engine::Engine::Instance().LoadScene(kRunnerSceneName);
}

}  // namespace game::runner
