/*
 * Works out the coin reward for an unlocked animal level and keeps its claim state in the player's
 * stored values. Claim reads the level's build row, while State and SetState share one key per
 * level, built by Key.
 */
#include "game/windows/UnlockReward.h"

#include <algorithm>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/board/BuildRow.h"
#include "game/presentation/RecordedLanguage.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/Global.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
std::string Key(int level) { return "unlockBuildingReward" + std::to_string(level); }
}  // namespace

int UnlockReward::GetRewardMult() { return RecordedLanguage::IsChinese() ? 500 : 150; }

BigNumber UnlockReward::Claim(int level) {
  const FieldMap row = BuildRow::Of(level);
  const double p = CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", 0);
  const int u = CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0);
  // Keeps the index below inside the scale table: era 0 counts as 1, and an era past the end uses
  // the last scale.
  const int era = std::clamp(DataManager::CurEra(), 1, static_cast<int>(Global::earUpLevelScale.size()));
  // ProfitSec 2, multiplier 150, level 3 and scale 1 give 900 in the row's units.
  return BigNumber(p * GetRewardMult() * level * Global::earUpLevelScale[era - 1], u);
}

int UnlockReward::State(int level) {
  // Absent means never unlocked; the key table's default of 0 must not answer for it.
  return engine::PlayerPrefs::HasKey(Key(level)) ? ManagerUserInfo::GetIntDataByKey(Key(level)) : -1;
}

void UnlockReward::SetState(int level, int state) { ManagerUserInfo::SetDataByKey(Key(level), state); }

}  // namespace game
