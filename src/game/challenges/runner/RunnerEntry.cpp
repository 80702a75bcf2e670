#include "game/challenges/runner/RunnerEntry.h"

#include "engine/Engine.h"
#include "game/challenges/runner/RunnerEntry.h"
#include "game/flow/CarGameManager.h"

namespace game::runner {

void EnterRunner() {
  // A run is not time away: the main scene that comes back does not pay offline earnings for it.
  CarGameManager::_bIntoChallenge = true;
  engine::Engine::Instance().LoadScene(kRunnerSceneName);
}

}  // namespace game::runner
