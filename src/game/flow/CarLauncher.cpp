/*
 * Picks the scene that follows the launcher from the saved "prelude_watched" flag, which the
 * prelude's continue button sets. Start loads it at once, and Update repeats the choice on
 * request.
 */
#include "game/flow/CarLauncher.h"

#include "engine/Engine.h"
#include "game/flow/GameScenes.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

std::string CarLauncher::NextScene() {
  return ManagerUserInfo::GetIntDataByKey("prelude_watched") == 1 ? kMainScene : kPreludeScene;
}

void CarLauncher::Start() { engine::Engine::Instance().LoadScene(NextScene()); }

void CarLauncher::Update() {
  if (!loadNext) return;
  // Cleared before loading, so one request causes one load.
  loadNext = false;
  engine::Engine::Instance().LoadScene(NextScene());
}

}  // namespace game
