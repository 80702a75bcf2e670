/*
 * Three HUD entry points each hand the launcher a game and the string that goes with it, and do
 * nothing while no launcher is set.
 */
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/ChallengeLauncher.h"

namespace game {

void CanvasManager::ChallengeCaptureAnimal() {
  if (challengeLauncher) challengeLauncher->Launch(ChallengeGame::Capture, "Challenge_SJM");
}

void CanvasManager::ChallengeChickenMode() {
  if (challengeLauncher) challengeLauncher->Launch(ChallengeGame::Chicken, "Challenge_Chicken");
}

void CanvasManager::OpenChallengeMode() {
  if (challengeLauncher) challengeLauncher->Launch(ChallengeGame::Runner, "Challenge_CowBoy");
}

}  // namespace game
