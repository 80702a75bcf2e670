/*
 * Ties each mini-game to the main game through signals, scene builders and entry actions. The
 * payouts run when the main scene's signals fire, and the entry actions when a challenge is
 * opened, so registration has to come before both.
 */
#include "game/challenges/Challenges.h"

#include "engine/Engine.h"
#include "game/challenges/ChallengeRewards.h"
#include "game/challenges/capture/CaptureSceneBuilder.h"
#include "game/challenges/chicken/ChickenScene.h"
#include "game/challenges/runner/RunnerEntry.h"
#include "game/challenges/runner/RunnerSceneBuilder.h"
#include "game/flow/ChallengeEntries.h"
#include "game/flow/MainSceneSignals.h"

namespace game {

void RegisterChallenges() {
  // The flag keeps a repeated call from connecting the payout handlers a second time.
  static bool registered = false;
  if (registered) return;
  registered = true;
  MainSceneSignals::hudStarted.Connect(&ChallengeRewards::PayCaptureCoins);
  MainSceneSignals::gameStarted.Connect(&ChallengeRewards::PayChickenWinnings);
  RegisterChickenScene();
  // The entry action loads the scene by name when it is run, so it relies on the registration made
  // just before it.
  ChallengeEntries::Set(ChallengeGame::Chicken, [] { engine::Engine::Instance().LoadScene(kChickenScene); });
  engine::Engine::Instance().RegisterScene(kCaptureScene, BuildCaptureScene);
  ChallengeEntries::Set(ChallengeGame::Capture, [] { engine::Engine::Instance().LoadScene(kCaptureScene); });
  engine::Engine::Instance().RegisterScene(runner::kRunnerSceneName, runner::BuildRunnerScene);
  ChallengeEntries::Set(ChallengeGame::Runner, &runner::EnterRunner);
}

}  // namespace game
