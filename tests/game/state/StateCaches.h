#pragma once
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/RecordFile.h"
#include "game/state/UnitSuffixes.h"
#include "game/state/XMLFileMgr.h"

// What a new process starts with in the state layer, for tests and benchmarks that load the game
// several times in one process. Header-only so that bench/ can share it without GoogleTest.
namespace game::test {

inline void ForgetRecordStore(RecordFile& store) {
  store.persistentDataPath.clear();
  store.XelRoot.reset();
}

// The state layer's caches: parsed tables, record stores, the eras and mists read so far.
inline void ResetStateCaches() {
  CarGlobalKeyValue::LoadFormXmlDic.clear();
  CarGlobalKeyValue::curXmlDoc = nullptr;
  ManagerUserInfo::MaxLevel = 0;
  XMLFileMgr::dictionary.clear();
  XMLFileMgr::isLoaded = false;
  XMLFileMgr::SystemLanguage = nullptr;
  ForgetRecordStore(ManagerBlock::store);
  ForgetRecordStore(ManagerBuild::store);
  ForgetRecordStore(ManagerBuff::store);
  ForgetRecordStore(ManagerTask::store);
  ForgetRecordStore(ManagerAnimals::store);
  DataManager::Reset();
  using D = DataManager;
  D::curEra = D::curMistId = -1;
  D::maxBuildByCoinLv = 1;
  D::hasBuffType1 = false;
  D::BubbleRewards.clear();
  D::MistMap.clear();
  D::EraMistCountMap.clear();
  D::EraMap.clear();
  D::LevelEraMap.clear();
  D::LevelMap.clear();
  D::GemConfigList.clear();
  D::DialConfigList.clear();
  D::buildInfoList.clear();
  D::AnimalsInfoList.clear();
  D::buffInfoList.clear();
  D::taskInfoList.clear();
  ::UnitSuffixes::Set({});
}

}  // namespace game::test
