/*
 * Reads and writes the chicken game's progress in the preference store, the session counters and
 * the user info. Levels are clamped as they are read and the ad ratio as it is written. SaveWin
 * puts the ratio back to 1, so SaveAdRatio has to come after it.
 */
#include "game/challenges/chicken/ChickenSave.h"

#include <algorithm>

#include "engine/PreferenceStore.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"

namespace game {

int ChickenSave::Level() { return std::clamp(engine::PlayerPrefs::GetInt("Last Level", 1), 1, kMaxLevel); }

int ChickenSave::AnimalLevel() { return std::clamp(PlayerProgress::Get().getMaxBuildLv, 1, 50); }

// The division drops the remainder: levels up to 19 pay 2, level 20 pays 3, and level 50, the
// highest AnimalLevel returns, pays 6.
int ChickenSave::RewardFor(int animalLevel) { return std::max(2, animalLevel / 10 + 1); }

void ChickenSave::SaveWin(int level, int diamonds) {
  SessionCounters::Get().ChallengeRewardRatio = 1;
  SessionCounters::Get().isChallengeWin = true;
  engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", static_cast<float>(diamonds));
  engine::PlayerPrefs::SetInt("ChickenRewardRatio", 1);
  engine::PlayerPrefs::SetInt("Last Level", std::min(level + 1, kMaxLevel));
  engine::PlayerPrefs::Store().RequestSave();
}

void ChickenSave::SaveAdRatio(int ratio) {
  ratio = std::clamp(ratio, 1, kAdRatio);
  SessionCounters::Get().ChallengeRewardRatio = ratio;
  engine::PlayerPrefs::SetInt("ChickenRewardRatio", ratio);
  engine::PlayerPrefs::Store().RequestSave();
}

void ChickenSave::ClearRatio() { SessionCounters::Get().ChallengeRewardRatio = 1; }

bool ChickenSave::GuideDone() { return ManagerUserInfo::GetIntDataByKey("NewPlayerStep6") != 0; }

void ChickenSave::SetGuideDone() {
  ManagerUserInfo::SetDataByKey("NewPlayerStep6", 1);
  ManagerUserInfo::SaveData();
}

}  // namespace game
