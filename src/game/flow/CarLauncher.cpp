/*
 * Chooses and loads the first scene. Start takes in a waiting save import before it asks
 * NextScene, because the choice reads the saved "prelude_watched" value that an import may change.
 */
#include "game/flow/CarLauncher.h"

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/flow/SceneNames.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/SaveArchive.h"

namespace game {

std::string CarLauncher::NextScene() {
  return ManagerUserInfo::GetIntDataByKey("prelude_watched") == 1 ? kMainScene : kPreludeScene;
}

void CarLauncher::Start() {
  ImportPending();
  engine::Engine::Instance().LoadScene(NextScene());
}

void CarLauncher::ImportPending() {
  const auto pending = engine::DataFolder::Path() / SaveArchive::kPendingImport;
  std::error_code ec;
  // The error_code form does not throw; a failed check counts as no file.
  if (!std::filesystem::exists(pending, ec)) return;
  std::string error;
  std::filesystem::path aside;
  if (SaveArchive::ImportFrom(engine::PlayerPrefs::Store(), pending, error, &aside))
    engine::Log("save import done; the saves before it are kept in " + aside.string());
  else
    engine::Log("save import refused: " + error);
  // Removed after a refusal too, so that a bad file is not tried again on every start.
  std::filesystem::remove(pending, ec);
}

void CarLauncher::Update() {
  if (!loadNext) return;
  // Cleared before the load, so one request leads to one load.
  loadNext = false;
  engine::Engine::Instance().LoadScene(NextScene());
}

}  // namespace game
