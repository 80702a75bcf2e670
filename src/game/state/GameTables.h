#pragma once
#include <map>
#include <vector>

#include "game/state/BubbleReward.h"
#include "game/state/EraConfig.h"
#include "game/state/FieldMap.h"
#include "game/state/LevelConfig.h"
#include "game/state/MistConfig.h"

namespace game {

// The shipped configuration tables as read (`DataManager::InitConfig`, `InitListData`) and the
// look-ups built on them. They change only when read again.
struct GameTables {
  FieldMap userConfigDic;      // level row of the current player level
  FieldMap nextUserConfigDic;  // and of the next one
  FieldMapList buildConfigList;
  FieldMapList AnimalsConfigList;
  FieldMapList buffConfigList;
  bool hasBuffType1 = false;  // the boost table has a row of type 1
  FieldMapList taskConfigList;
  FieldMapList GemConfigList;
  FieldMapList UnitConfigList;
  FieldMapList DialConfigList;
  FieldMapList HighRandomConfigList;
  FieldMapList RandomConfigList;
  std::vector<BubbleReward> BubbleRewards;
  std::map<int, MistConfig> MistMap;
  std::map<int, int> EraMistCountMap;
  std::map<int, EraConfig> EraMap;
  std::map<int, EraConfig> LevelEraMap;  // animal level to its era
  std::map<int, LevelConfig> LevelMap;

  static GameTables& Get() {
    static GameTables tables;
    return tables;
  }
  // Back to the values before loading, as in a fresh process.
  void Reset() { *this = GameTables{}; }
};

}  // namespace game
