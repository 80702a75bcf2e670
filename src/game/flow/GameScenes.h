#pragma once
#include "game/flow/SceneNames.h"

namespace game {

// Registers the launcher, the prelude, the main scene and the interlude with the engine.
void RegisterGameScenes();

}  // namespace game
