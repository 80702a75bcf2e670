/*
 * Binds each scene name to the function that fills the scene. It has to run before a scene is
 * loaded by one of these names, and the builders themselves run only when the engine calls them.
 */
#include "game/flow/GameScenes.h"

#include "engine/Engine.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/LauncherBuilder.h"
#include "game/flow/MainSceneBuilder.h"
#include "game/guide/InterludeBuilder.h"
#include "game/guide/PreludeBuilder.h"

namespace game {

void RegisterGameScenes() {
  auto& e = engine::Engine::Instance();
  e.RegisterScene(kLauncherScene, BuildLauncher);
  e.RegisterScene(kPreludeScene, [](engine::Scene& scene) {
    BuildPersistentServices(scene);
    BuildPrelude(scene);
  });
  e.RegisterScene(kMainScene, BuildMainScene);
  e.RegisterScene(CarGameManager::InterludeName, BuildInterlude);
}

}  // namespace game
