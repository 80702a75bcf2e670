#include "game/state/DataManager.h"

#include <sstream>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/state/TimeText.h"
#include "engine/PreferenceStore.h"
#include "game/state/BoostTimes.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/NumberParse.h"
#include "game/state/SaveRepair.h"
#include "game/state/SavedKeys.h"

namespace game {

namespace {

BigNumber LoadBigNumber(const std::string& key) {
  return BigNumber(ManagerUserInfo::GetDoubleDataByKey(key), ManagerUserInfo::GetIntDataByKey(key + "Unit"));
}

}  // namespace

bool DataManager::IsRemoveMemberDialog() { return ManagerUserInfo::GetIntDataByKey("ShowMemberDialog") == 1; }

void DataManager::SetIsRemoveMemberDialog(bool value) { ManagerUserInfo::SetDataByKey("ShowMemberDialog", value ? 1 : 0); }

int DataManager::CurMistId() {
  if (curMistId == -1) curMistId = SavedKeys::GetInt(mistIdKey);
  return curMistId;
}

void DataManager::SetCurMistId(int id) {
  curMistId = id;
  ManagerUserInfo::SetDataByKey(mistIdKey, id);
}

int DataManager::CurEra() {
  if (curEra == -1) curEra = SavedKeys::GetInt(eraKey);
  return curEra;
}

void DataManager::SetCurEra(int era) {
  curEra = era;
  ManagerUserInfo::SetDataByKey(eraKey, era);
}

void DataManager::InitXmlData() {
  DefaultLanguage = ManagerUserInfo::GetIntDataByKey("DefaultLanguage");
  IsSetLanguage = ManagerUserInfo::GetIntDataByKey("IsSetLanguage") == 1;
  engine::Log("DataManager InitXmlData");
  InitConfig();
  SaveRepair::Preferences(speedUpTimeLimit, autoMergeTimeLimit);
  roleNum = 0;
  ManagerBlock::LoadBlockInfoXml();
  InitData();
  // A board begun again from its defaults, or created because its file was missing, has no
  // runners: the saved income per second they made up would otherwise stay on the HUD for good.
  if (ManagerBlock::store.startedAgain || ManagerBlock::store.created) {
    bool running = false;
    for (const ModelBlock& b : ManagerBlock::GetBlockXmlData()) running = running || b.BuildState != 0;
    if (!running && incomeSec.number != 0) {
      engine::Log("DataManager: the board began again; its income per second is cleared");
      incomeSec = BigNumber(0, 0);
      ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(0));
      ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 0);
    }
  }
  CheckDataTransfer();
  CheckEraAndMist();
  InitListData();
  RepairRecords();
}

void DataManager::RepairRecords() {
  const int vip = isGoldVip == 1 ? 2 : 0;
  const int slots = (MaxBlocksOfLevel > 0 ? MaxBlocksOfLevel : ManagerUserInfo::GetIntDataByKey("BlockNum")) + vip;
  const auto sentBack = ManagerBlock::Repair(slots, ManagerBlock::store.startedAgain, ManagerBlock::kMaxSlots,
                                             roleMaxNum + vip, SaveRepair::kMaxAnimalLevel);
  // Their profit leaves the saved income per second with them.
  for (int level : sentBack) {
    const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(level));
    BigNumber profit(CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", 0), CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0));
    if (incomeSec.IsBiggerThan(profit))
      incomeSec.Minus(profit);
    else
      incomeSec = BigNumber(0, 0);
  }
  if (!sentBack.empty()) {
    ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(incomeSec.number));
    ManagerUserInfo::SetDataByKey("IncomeSecondUnit", incomeSec.units);
  }
  if (ManagerBuild::Repair(SaveRepair::kMaxAnimalLevel)) buildInfoList = ManagerBuild::GetBuildXmlData();
  if (ManagerAnimals::Repair(AnimalsConfigList)) AnimalsInfoList = ManagerAnimals::GetAnimalsXmlData();
  if (ManagerTask::Repair()) taskInfoList = ManagerTask::GetTaskXmlData();
  if (ManagerBuff::Repair()) {
    buffInfoList = ManagerBuff::GetBuffXmlData();
    InitBuffInfo();
  }
}

void DataManager::InitData() {
  coins = LoadBigNumber("Coins");
  incomeAll = LoadBigNumber("IncomeAll");
  pathCoins = LoadBigNumber("PathCoins");
  diamond = LoadBigNumber("Diamond");
  incomeSec = LoadBigNumber("IncomeSecond");
  exp = ManagerUserInfo::GetIntDataByKey("Exp");
  allExp = ManagerUserInfo::GetIntDataByKey("AllExp");
  lv = ManagerUserInfo::GetIntDataByKey("Level");
  buffSpeed = ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum");
  buffIncome = ManagerUserInfo::GetFloatDataByKey("IncomeBuffNum");
  buffCutPrice = ManagerUserInfo::GetFloatDataByKey("CutPriceBuffNum");
  buffSpeedTime = ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime");
  buffIncomeTime = ManagerUserInfo::GetFloatDataByKey("BuffIncomeTime");
  isFree = ManagerUserInfo::GetIntDataByKey("IsExitFree");
  getMaxBuildLv = ManagerUserInfo::GetIntDataByKey("GetMaxBuildLv");
  showBuildBuyLv = ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv");
  equipmentId1 = ManagerUserInfo::GetIntDataByKey("equipmentId1");
  equipmentId2 = ManagerUserInfo::GetIntDataByKey("equipmentId2");
  buffAutoMergeTime = ManagerUserInfo::GetFloatDataByKey("BuffAutoMergeTime");
  BoostTimes::ClampLoaded(buffSpeedTime, buffAutoMergeTime, buffIncomeTime, speedUpTimeLimit, autoMergeTimeLimit);
  InitBuildInfo();
  GetBoxList();
  boxNum = ManagerUserInfo::GetIntDataByKey("BoxNum");
  isGoldVip = ManagerUserInfo::GetIntDataByKey("IsGoldVip");
  rank = ManagerUserInfo::GetIntDataByKey("UserRank");
  InitGoldVip();
}

void DataManager::InitBuildInfo() {
  const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(getMaxBuildLv));
  maxBuildByCoinLv = CarGlobalKeyValue::GetIntDataByKey(row, "UnlockLv", maxBuildByCoinLv);
}

void DataManager::InitGoldVip() {
  if (isGoldVip > 0) buffSpeed = 1.5f;
}

void DataManager::CheckDataTransfer() {
  // Saves from before level rewards: every level reached so far counts as claimed. A save that
  // already knows level rewards (a claim flag or time of a reached level) keeps its pending ones.
  if (lv > 1 && SavedKeys::GetInt("recent_level_reward") == 1) {
    bool knowsRewards = false;
    for (int k = 2; k <= lv && !knowsRewards; ++k)
      knowsRewards = engine::PlayerPrefs::HasKey("level_reward_claimed" + std::to_string(k)) ||
                     engine::PlayerPrefs::HasKey("level_reward_claim_time" + std::to_string(k));
    if (!knowsRewards) ManagerUserInfo::SetDataByKey("recent_level_reward", lv);
  }

  // Saves from before eras: put the player in the era of the highest animal, all earlier mists bought.
  if (getMaxBuildLv < 2 || CurMistId() != 0 || CurEra() != 1) return;
  int era = 0;
  for (int id = 1; id <= MaxEra && era == 0; ++id) {
    auto it = EraMap.find(id);
    if (it != EraMap.end() && it->second.FromLevel <= getMaxBuildLv && getMaxBuildLv <= it->second.ToLevel) era = id;
  }
  if (era == 0) {
    // Era 0 has no planet; stay in era 1 rather than store it.
    engine::Log("DataManager: no era holds animal level " + std::to_string(getMaxBuildLv));
    return;
  }
  SetCurEra(era);
  if (era < 2) return;
  const int last = era * 100;
  int id = era * 100 - 100;
  // The chain is shipped data; a gap or loop in it must not hang or crash the start.
  for (size_t steps = 0; id != last && steps <= MistMap.size(); ++steps) {
    auto it = MistMap.find(id);
    if (it == MistMap.end()) {
      engine::Log("DataManager: the mist chain breaks at " + std::to_string(id));
      return;
    }
    SetCurMistId(it->second.Id);
    id = it->second.NextId;
  }
}

void DataManager::GetBoxList() {
  boxLevel.clear();
  const std::string text = ManagerUserInfo::GetStringValueByKey("BoxLevel");
  if (text.empty()) return;
  std::istringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) boxLevel.push_back(NumberParse::Int(part).value_or(0));
  // getline drops an empty last part; the split keeps it.
  if (text.back() == ',') boxLevel.push_back(0);
}

void DataManager::SetBoxList() {
  std::string text;
  for (size_t i = 0; i < boxLevel.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(boxLevel[i]);
  }
  ManagerUserInfo::SetDataByKey("BoxLevel", text);
}

int64_t DataManager::ConvertDateTimeToLong(std::chrono::local_seconds time) {
  return time.time_since_epoch().count() - engine::Clock::LocalOffset(0);
}

std::chrono::local_seconds DataManager::LocalNow() {
  const int64_t now = engine::Clock::NowSeconds();
  return std::chrono::local_seconds(std::chrono::seconds(now + engine::Clock::LocalOffset(now)));
}

// The same two-digit clock as every other countdown.
std::string DataManager::SecondToHours(float time) { return TimeText::Clock(time, false); }

}  // namespace game
