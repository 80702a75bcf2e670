#pragma once
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/RecordFile.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/state/UnitSuffixes.h"
#include "game/state/XMLFileMgr.h"

// What a new process starts with in the state layer, for tests and benchmarks that load the game
// several times in one process. Header-only so that bench/ can share it without GoogleTest.
namespace game::test {

inline void ForgetRecordStore(RecordFile& store) {
  store.persistentDataPath.clear();
  store.XelRoot.reset();
}

// Every model of the game state back to its values before loading.
inline void ResetStateModels() {
  Purse::Get().Reset();
  PlayerProgress::Get().Reset();
  BoostState::Get().Reset();
  SessionCounters::Get().Reset();
  GameTables::Get().Reset();
  SavedRecords::Get().Reset();
}

// The state layer's caches and models: parsed tables, record stores, the loaded game state.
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
  ResetStateModels();
  ::UnitSuffixes::Set({});
}

}  // namespace game::test
