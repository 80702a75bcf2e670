/*
 * Applies the effects of a merge to the player progress and the block records. ReachLevel raises
 * the highest level in memory only; AfterNewHighestLevel and SaveHighestLevel work from that
 * value, so they belong after it.
 */
#include "game/state/MergeRule.h"

#include <algorithm>

#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"

namespace game {

int MergeRule::ResultLevel(int level, int superLevel) {
  // With a highest level of 9, level 5 gives 6 without a super merge, while superLevel 12 gives 9.
  return superLevel <= 0 ? level + 1 : std::min(superLevel, PlayerProgress::Get().getMaxBuildLv);
}

bool MergeRule::ReachLevel(int level) {
  if (PlayerProgress::Get().getMaxBuildLv >= level) return false;
  PlayerProgress::Get().getMaxBuildLv = level;
  return true;
}

void MergeRule::AfterNewHighestLevel() {
  DataManager::InitBuildInfo();
  PlayerProgress::Get().showBuildBuyLv = 0;
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", 0);
}

bool MergeRule::CountsForQuest() { return PlayerProgress::Get().getMaxBuildLv > 7; }

void MergeRule::MoveRecords(int fromId, int ontoId, int result, bool fromRan, bool ontoRan) {
  std::optional<ModelBlock> from = ManagerBlock::RecordOf(fromId), onto = ManagerBlock::RecordOf(ontoId);
  // Checked before either record is edited, so one slot is not changed without the other.
  if (!from || !onto) return;
  from->BuildLv = 0;
  from->BuildId.assign(1, '0');
  if (fromRan) from->BuildState = 0;
  onto->BuildLv = result;
  if (ontoRan) onto->BuildState = 0;
  ManagerBlock::SetBlockXmlData({*from, *onto});
}

void MergeRule::SaveHighestLevel() {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", PlayerProgress::Get().getMaxBuildLv);
}

}  // namespace game
