#include "app/Scenes.h"

#include "game/flow/GameScenes.h"

namespace app {

void RegisterScenes() { game::RegisterGameScenes(); }

const char* FirstScene() { return game::kLauncherScene; }

}  // namespace app
