/*
 * Fills the shared state models from the saved keys and the shipped tables when the main scene
 * starts, then brings older or inconsistent saves into line. InitXmlData drives it in a fixed
 * order: typed tables, preference repair, the board, the saved figures, the save migrations, the
 * record lists and last the record repair. Later steps read what earlier ones put into
 * PlayerProgress, GameTables and SavedRecords, so moving a step can make it work on unset values.
 * The era and the current mist are cached in PlayerProgress and saved on each set.
 */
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

// -1 in the cache means the saved key has not been read yet. `cached` is a reference into
// PlayerProgress, so the value read here serves later calls too.
int DataManager::CurMistId() {
  int& cached = PlayerProgress::Get().curMistId;
  if (cached == -1) cached = SavedKeys::GetInt(mistIdKey);
  return cached;
}

// Cache and saved key change together; with the key alone, CurMistId would go on returning the old
// cached mist.
void DataManager::SetCurMistId(int id) {
  PlayerProgress::Get().curMistId = id;
  ManagerUserInfo::SetDataByKey(mistIdKey, id);
}

// Cached in the same way as CurMistId, with -1 for not read yet.
int DataManager::CurEra() {
  int& cached = PlayerProgress::Get().curEra;
  if (cached == -1) cached = SavedKeys::GetInt(eraKey);
  return cached;
}

void DataManager::SetCurEra(int era) {
  PlayerProgress::Get().curEra = era;
  ManagerUserInfo::SetDataByKey(eraKey, era);
}

void DataManager::InitXmlData() {
  SessionCounters& session = SessionCounters::Get();
  session.DefaultLanguage = ManagerUserInfo::GetIntDataByKey("DefaultLanguage");
  session.IsSetLanguage = ManagerUserInfo::GetIntDataByKey("IsSetLanguage") == 1;
  engine::Log("DataManager InitXmlData");
  // Comes before the migrations below, which look up the era and mist maps filled here.
  InitConfig();
  SaveRepair::Preferences(BoostState::Get().speedUpTimeLimit, BoostState::Get().autoMergeTimeLimit);
  PlayerProgress& progress = PlayerProgress::Get();
  progress.roleNum = 0;
  ManagerBlock::LoadBlockInfoXml();
  InitData();
  // A board begun again from its defaults, or created because its file was missing, has no
  // runners: the saved income per second they made up would otherwise stay on the HUD for good.
  if (ManagerBlock::store.startedAgain || ManagerBlock::store.created) {
    // A single slot with a BuildState other than 0 is enough to keep the saved income.
    bool running = false;
    for (const ModelBlock& b : ManagerBlock::GetBlockXmlData()) running = running || b.BuildState != 0;
    if (!running && progress.incomeSec.number != 0) {
      engine::Log("DataManager: the board began again; its income per second is cleared");
      progress.incomeSec = BigNumber(0, 0);
      // Mantissa and unit are two keys and must be written as a pair, or the next load would join
      // a new mantissa to an old unit.
      ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(0));
      ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 0);
    }
  }
  // Needs the level and highest animal from InitData. It goes before CheckEraAndMist so that an
  // era and mist it assigns are checked as well.
  CheckDataTransfer();
  CheckEraAndMist();
  InitListData();
  // Goes last because it uses the slot and runner limits, the animal table and the record lists
  // that InitListData sets.
  RepairRecords();
}

// Checks the board first and takes the income of removed runners off the total, then lets each
// record store repair itself. A list in SavedRecords is fetched again only when its store reports
// a repair.
void DataManager::RepairRecords() {
  PlayerProgress& progress = PlayerProgress::Get();
  BigNumber& incomeSec = progress.incomeSec;
  // Gold membership adds two slots and two runners to the level's limits: 8 slots become 10.
  const int vip = progress.isGoldVip == 1 ? 2 : 0;
  const int slots =
      (progress.MaxBlocksOfLevel > 0 ? progress.MaxBlocksOfLevel : ManagerUserInfo::GetIntDataByKey("BlockNum")) + vip;
  const auto sentBack = ManagerBlock::Repair(slots, ManagerBlock::store.startedAgain, ManagerBlock::kMaxSlots,
                                             progress.roleMaxNum + vip, SaveRepair::kMaxAnimalLevel);
  // Their profit leaves the saved income per second with them.
  for (int level : sentBack) {
    const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(level));
    // A missing row or field gives a profit of 0, which takes nothing off the income.
    BigNumber profit(CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", 0), CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0));
    // Minus leaves the receiver unchanged when the subtrahend is more steps up, so a profit above
    // the remaining income is caught here and ends at zero instead.
    if (incomeSec.IsBiggerThan(profit))
      incomeSec.Minus(profit);
    else
      incomeSec = BigNumber(0, 0);
  }
  if (!sentBack.empty()) {
    ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(incomeSec.number));
    ManagerUserInfo::SetDataByKey("IncomeSecondUnit", incomeSec.units);
  }
  SavedRecords& records = SavedRecords::Get();
  if (ManagerBuild::Repair(SaveRepair::kMaxAnimalLevel)) records.buildInfoList = ManagerBuild::GetBuildXmlData();
  if (ManagerAnimals::Repair(GameTables::Get().AnimalsConfigList))
    records.AnimalsInfoList = ManagerAnimals::GetAnimalsXmlData();
  if (ManagerTask::Repair()) records.taskInfoList = ManagerTask::GetTaskXmlData();
  if (ManagerBuff::Repair()) {
    records.buffInfoList = ManagerBuff::GetBuffXmlData();
    // The list just fetched replaces the one InitListData prepared, so its states, filtering and
    // order have to be worked out again.
    InitBuffInfo();
  }
}

// Copies the saved figures into the models. InitBuildInfo must follow the read of getMaxBuildLv,
// and InitGoldVip must follow both "IsGoldVip" and "SpeedBuffNum", since it replaces the speed
// loaded from the latter.
void DataManager::InitData() {
  Purse& purse = Purse::Get();
  purse.coins = LoadBigNumber("Coins");
  purse.incomeAll = LoadBigNumber("IncomeAll");
  purse.pathCoins = LoadBigNumber("PathCoins");
  purse.diamond = LoadBigNumber("Diamond");
  PlayerProgress& progress = PlayerProgress::Get();
  progress.incomeSec = LoadBigNumber("IncomeSecond");
  progress.exp = ManagerUserInfo::GetIntDataByKey("Exp");
  progress.allExp = ManagerUserInfo::GetIntDataByKey("AllExp");
  progress.lv = ManagerUserInfo::GetIntDataByKey("Level");
  BoostState& boosts = BoostState::Get();
  boosts.buffSpeed = ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum");
  boosts.buffIncome = ManagerUserInfo::GetFloatDataByKey("IncomeBuffNum");
  boosts.buffCutPrice = ManagerUserInfo::GetFloatDataByKey("CutPriceBuffNum");
  boosts.buffSpeedTime = ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime");
  boosts.buffIncomeTime = ManagerUserInfo::GetFloatDataByKey("BuffIncomeTime");
  progress.isFree = ManagerUserInfo::GetIntDataByKey("IsExitFree");
  progress.getMaxBuildLv = ManagerUserInfo::GetIntDataByKey("GetMaxBuildLv");
  progress.showBuildBuyLv = ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv");
  progress.equipmentId1 = ManagerUserInfo::GetIntDataByKey("equipmentId1");
  progress.equipmentId2 = ManagerUserInfo::GetIntDataByKey("equipmentId2");
  boosts.buffAutoMergeTime = ManagerUserInfo::GetFloatDataByKey("BuffAutoMergeTime");
  // Runs once all three countdowns are loaded. It corrects the values in memory; the saved keys
  // are not written here.
  BoostTimes::ClampLoaded(boosts.buffSpeedTime, boosts.buffAutoMergeTime, boosts.buffIncomeTime,
                          boosts.speedUpTimeLimit, boosts.autoMergeTimeLimit);
  InitBuildInfo();
  GetBoxList();
  progress.boxNum = ManagerUserInfo::GetIntDataByKey("BoxNum");
  progress.isGoldVip = ManagerUserInfo::GetIntDataByKey("IsGoldVip");
  SessionCounters::Get().rank = ManagerUserInfo::GetIntDataByKey("UserRank");
  InitGoldVip();
}

void DataManager::InitBuildInfo() {
  PlayerProgress& progress = PlayerProgress::Get();
  const FieldMap row =
      CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(progress.getMaxBuildLv));
  // Without a row for the highest animal, or without "UnlockLv" in it, the previous value stays.
  progress.maxBuildByCoinLv = CarGlobalKeyValue::GetIntDataByKey(row, "UnlockLv", progress.maxBuildByCoinLv);
}

void DataManager::InitGoldVip() {
  // Overrides the loaded speed factor in memory only.
  if (PlayerProgress::Get().isGoldVip > 0) BoostState::Get().buffSpeed = 1.5f;
}

void DataManager::CheckDataTransfer() {
  const int lv = PlayerProgress::Get().lv;
  const int getMaxBuildLv = PlayerProgress::Get().getMaxBuildLv;
  // Saves from before level rewards: every level reached so far counts as claimed. A save that
  // already knows level rewards (a claim flag or time of a reached level) keeps its pending ones.
  if (lv > 1 && SavedKeys::GetInt("recent_level_reward") == 1) {
    // Level 1 has no reward key to look for, so the search starts at 2. A level 6 save with none
    // of these keys gets 6 stored as its last handled reward.
    bool knowsRewards = false;
    for (int k = 2; k <= lv && !knowsRewards; ++k)
      knowsRewards = engine::PlayerPrefs::HasKey("level_reward_claimed" + std::to_string(k)) ||
                     engine::PlayerPrefs::HasKey("level_reward_claim_time" + std::to_string(k));
    if (!knowsRewards) ManagerUserInfo::SetDataByKey("recent_level_reward", lv);
  }

  // Saves from before eras: put the player in the era of the highest animal, all earlier mists bought.
  if (getMaxBuildLv < 2 || CurMistId() != 0 || CurEra() != 1) return;
  const auto& eras = GameTables::Get().EraMap;
  const auto& mists = GameTables::Get().MistMap;
  int era = 0;
  // Ids are tried upwards, so if two ranges hold the level the lower era wins.
  for (int id = 1; id <= MaxEra && era == 0; ++id) {
    auto it = eras.find(id);
    if (it != eras.end() && it->second.FromLevel <= getMaxBuildLv && getMaxBuildLv <= it->second.ToLevel) era = id;
  }
  if (era == 0) {
    // Era 0 has no planet; stay in era 1 rather than store it.
    engine::Log("DataManager: no era holds animal level " + std::to_string(getMaxBuildLv));
    return;
  }
  SetCurEra(era);
  // Era 1 has no earlier mists to hand over.
  if (era < 2) return;
  // Walks the chain of the previous era up to, but not including, the first mist of the new one.
  // For era 3 it starts at 200 and stops when the next id is 300, which leaves the last mist of
  // era 2 current.
  const int last = era * 100;
  int id = era * 100 - 100;
  // The chain is shipped data; a gap or loop in it must not hang or crash the start.
  for (size_t steps = 0; id != last && steps <= mists.size(); ++steps) {
    auto it = mists.find(id);
    if (it == mists.end()) {
      engine::Log("DataManager: the mist chain breaks at " + std::to_string(id));
      // The last mist reached stays current; CheckEraAndMist, which runs next in the start
      // sequence, settles whether it fits the era.
      return;
    }
    SetCurMistId(it->second.Id);
    id = it->second.NextId;
  }
}

// A part that is not a number becomes 0 so that the later boxes keep their positions: "4,x,2"
// gives 4, 0, 2.
void DataManager::GetBoxList() {
  std::vector<int>& boxLevel = PlayerProgress::Get().boxLevel;
  boxLevel.clear();
  const std::string text = ManagerUserInfo::GetStringValueByKey("BoxLevel");
  // Empty text means no boxes; the return also keeps text.back() below from being called on an
  // empty string.
  if (text.empty()) return;
  std::istringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) boxLevel.push_back(NumberParse::Int(part).value_or(0));
  // getline drops an empty last part; the split keeps it.
  if (text.back() == ',') boxLevel.push_back(0);
}

// Writes the form GetBoxList reads: levels 3, 0, 5 become "3,0,5", and an empty list becomes empty
// text.
void DataManager::SetBoxList() {
  const std::vector<int>& boxLevel = PlayerProgress::Get().boxLevel;
  std::string text;
  for (size_t i = 0; i < boxLevel.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(boxLevel[i]);
  }
  ManagerUserInfo::SetDataByKey("BoxLevel", text);
}

int64_t DataManager::ConvertDateTimeToLong(std::chrono::local_seconds time) {
  // The offset taken off is the one in force at second 0, whatever the date of `time`: with 3600
  // there, a local count of 10000 gives 6400.
  return time.time_since_epoch().count() - engine::Clock::LocalOffset(0);
}

std::chrono::local_seconds DataManager::LocalNow() {
  // The clock is read once, so the offset belongs to the same instant it is added to.
  const int64_t now = engine::Clock::NowSeconds();
  return std::chrono::local_seconds(std::chrono::seconds(now + engine::Clock::LocalOffset(now)));
}

// The same two-digit clock as every other countdown.
std::string DataManager::SecondToHours(float time) { return TimeText::Clock(time, false); }

}  // namespace game
