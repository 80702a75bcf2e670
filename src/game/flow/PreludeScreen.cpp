/*
 * Saves the watched flag before opening the main scene, so CarLauncher skips the prelude next
 * time.
 */
#include "game/flow/PreludeScreen.h"

#include "engine/Engine.h"
#include "game/flow/GameScenes.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

void PreludeScreen::Continue() {
  ManagerUserInfo::SetDataByKey("prelude_watched", 1);
  engine::Engine::Instance().LoadScene(kMainScene);
}

}  // namespace game
