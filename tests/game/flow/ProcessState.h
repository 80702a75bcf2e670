#pragma once
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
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

// What a new process starts with, for tests and benchmarks that start the game several times in
// one process. Header-only so that bench/ can share it without GoogleTest.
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

// The process-wide flags of the main scene and the runtime fields InitXmlData does not load.
inline void ResetFlowFlags() {
  CarGameManager::isSpeedUp = CarGameManager::isIncomeUp = false;
  CarGameManager::isBack = CarGameManager::isAd = false;
  CarGameManager::lastOnlineTime = 0;
  CarGameManager::guideTimeWait = 60;
  CarGameManager::GAMESTART = false;
  CarGameManager::openNum = 0;
  CarGameManager::needOpenNum = 5;
  CarGameManager::_bIntoChanglle = false;
  CanvasManager::isUILayer = CanvasManager::isUIOpen = CanvasManager::isPopUp = false;
  using D = DataManager;
  D::roleNum = 0;
  D::roleMaxNum = 1;
  D::MaxBlocksOfLevel = -1;
  D::curOnLineTime = 0;
  D::isChallengeWin = false;
  D::ChallengeRewardRatio = 1;
  D::ballonShowInterval = 1800;
  D::boxLevel.clear();
}

}  // namespace game::test
