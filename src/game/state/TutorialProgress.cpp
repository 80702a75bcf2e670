/*
 * Keeps the tutorial's flags as integer entries of ManagerUserInfo, where exactly 1 means done.
 * Finished and PlayedWithoutTutorial read them back through Done, the latter also looking at
 * levels and bought animals, while the two marking methods write them and save the preference
 * store.
 */
#include "game/state/TutorialProgress.h"

#include "engine/PreferenceStore.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace game {

bool TutorialProgress::Done(const std::string& key) { return ManagerUserInfo::GetIntDataByKey(key) == 1; }

void TutorialProgress::Mark(const std::string& key) {
  if (Done(key)) return;
  ManagerUserInfo::SetDataByKey(key, 1);
  engine::PlayerPrefs::Save();
}

bool TutorialProgress::Finished() { return Done("NewPlayer") || Done("NewPlayerStep4"); }

bool TutorialProgress::PlayedWithoutTutorial() {
  if (Done("NewPlayerStep0")) return false;
  return PlayerProgress::Get().getMaxBuildLv >= 2 || PlayerProgress::Get().lv >= 2 || AnimalBought();
}

bool TutorialProgress::AnimalBought() {
  for (const ModelBuild& b : SavedRecords::Get().buildInfoList)
    if (b.BuyNum > 0) return true;
  return false;
}

void TutorialProgress::MarkFinished() {
  // Covers steps 0 to 4; once step 0 is set, PlayedWithoutTutorial answers false.
  for (int step = 0; step <= 4; ++step) ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(step), 1);
  ManagerUserInfo::SetDataByKey("NewPlayer", 1);
  engine::PlayerPrefs::Save();
}

}  // namespace game
