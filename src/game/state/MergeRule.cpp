#include "game/state/MergeRule.h"

#include <algorithm>

#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

int MergeRule::ResultLevel(int level, int superLevel) {
  return superLevel <= 0 ? level + 1 : std::min(superLevel, DataManager::getMaxBuildLv);
}

bool MergeRule::ReachLevel(int level) {
  if (DataManager::getMaxBuildLv >= level) return false;
  DataManager::getMaxBuildLv = level;
  return true;
}

void MergeRule::AfterNewHighestLevel() {
  DataManager::InitBuildInfo();
  DataManager::showBuildBuyLv = 0;
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", 0);
}

bool MergeRule::CountsForQuest() { return DataManager::getMaxBuildLv > 7; }

void MergeRule::MoveRecords(int fromId, int ontoId, int result, bool fromRan, bool ontoRan) {
  std::optional<ModelBlock> from = ManagerBlock::RecordOf(fromId), onto = ManagerBlock::RecordOf(ontoId);
  if (!from || !onto) return;
  from->BuildLv = 0;
  from->BuildId.assign(1, '0');
  if (fromRan) from->BuildState = 0;
  onto->BuildLv = result;
  if (ontoRan) onto->BuildState = 0;
  ManagerBlock::SetBlockXmlData({*from, *onto});
}

void MergeRule::SaveHighestLevel() { ManagerUserInfo::SetDataByKey("GetMaxBuildLv", DataManager::getMaxBuildLv); }

}  // namespace game
