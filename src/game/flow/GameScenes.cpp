#include "game/flow/GameScenes.h"

#include "engine/Engine.h"
#include "game/flow/LauncherBuilder.h"
#include "game/flow/MainSceneBuilder.h"
#include "game/flow/PreludeBuilder.h"

namespace game {

void RegisterGameScenes() {
  auto& e = engine::Engine::Instance();
  e.RegisterScene(kLauncherScene, BuildLauncher);
  e.RegisterScene(kPreludeScene, BuildPrelude);
  e.RegisterScene(kMainScene, BuildMainScene);
}

}  // namespace game
