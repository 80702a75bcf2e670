/*
 * Registers the game's scenes, then the challenges, and starts at the launcher.
 */
#include "app/Scenes.h"

#include "game/challenges/Challenges.h"
#include "game/flow/GameScenes.h"

namespace app {

void RegisterScenes() {
  game::RegisterGameScenes();
  game::RegisterChallenges();
}

const char* FirstScene() { return game::kLauncherScene; }

}  // namespace app
