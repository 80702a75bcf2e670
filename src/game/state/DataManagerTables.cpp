// DataManager: the configuration tables and the draws defined on them.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/NumberParse.h"
#include "game/state/SavedKeys.h"
#include "game/state/UnitSuffixes.h"

namespace game {

namespace {

// The typed tables must hold numbers; a field that does not gives 0 and one log line.
class StrictRow {
 public:
  StrictRow(const std::string& table, const FieldMap& row) : table_(table), row_(row) {}

  int Int(const char* key) const { return Report(key, NumberParse::Int(Text(key))); }
  float Float(const char* key) const { return Report(key, NumberParse::Float(Text(key))); }

 private:
  // A missing field reads as empty text and goes through the same parsing and reporting as one
  // that is present. The view points into the row, so nothing is copied.
  std::string_view Text(const char* key) const {
    auto it = row_.find(key);
    return it == row_.end() ? std::string_view() : std::string_view(it->second);
  }
  template <typename T>
  T Report(const char* key, std::optional<T> value) const {
    if (!value) engine::Log("DataManager: " + table_ + " field " + key + " is not a number");
    return value.value_or(T{});
  }

  // Both members are references, so the table name and the row must outlive the StrictRow; the
  // loaders below build it inside the loop over the rows.
  const std::string& table_;
  const FieldMap& row_;
};

// For fields that are text by nature: unlike StrictRow it returns a copy and logs nothing when the
// field is absent.
std::string Text(const FieldMap& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}

// Name of a level's row element, such as "User12" for level 12.
std::string UserRow(int level) { return "User" + std::to_string(level); }

}  // namespace

// Runs at each start of the main scene. The bubble rewards are emptied and read again, while the
// mist, era and level maps are filled with emplace, so entries from an earlier start stay as they
// are.
void DataManager::InitConfig() {
  InitBubbleReward();
  InitMistConfig();
  InitEraConfig();
  InitLevelConfig();
}

void DataManager::InitBubbleReward() {
  std::vector<BubbleReward>& rewards = GameTables::Get().BubbleRewards;
  const std::string table = "BubbleReward";
  // Without this a second start would append the rows again behind the old ones.
  rewards.clear();
  float sum = 0;
  int id = 0;
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    // Ids are counted from 1 in table order instead of being read, so a reward's Id is its index
    // plus 1.
    rewards.push_back({++id, row.Float("Factor"), row.Float("Probability"), row.Int("MinInterval"),
                             row.Int("MaxInterval")});
    // The sum turns the weights into shares of 1: weights 30, 50 and 20 end as 0.3, 0.5 and 0.2.
    sum += rewards.back().Probability;
  }
  // All-zero weights stay zero rather than becoming NaN.
  if (sum > 0)
    for (BubbleReward& reward : rewards) reward.Probability /= sum;
}

void DataManager::InitMistConfig() {
  const std::string table = "MistConfig";
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    // The values go into MistConfig by position, so their order here has to match its declaration;
    // the same holds for the era and level rows below.
    MistConfig mist{row.Int("Id"), row.Int("Era"), row.Float("Bonus"), row.Int("NextId"), row.Float("Price"),
                    row.Int("PriceUnit")};
    // With two rows of the same Id, the first one stays.
    GameTables::Get().MistMap.emplace(mist.Id, mist);
  }
}

void DataManager::InitEraConfig() {
  GameTables& tables = GameTables::Get();
  const std::string table = "EraConfig";
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    EraConfig era{row.Int("Id"), row.Int("FromLevel"), row.Int("ToLevel")};
    // A repeated era Id is skipped together with its levels, which also makes a second start leave
    // both maps alone.
    if (!tables.EraMap.emplace(era.Id, era).second) continue;
    // Both ends belong to the era: levels 1 to 10 give ten entries. A level claimed by two eras
    // keeps the first.
    for (int level = era.FromLevel; level <= era.ToLevel; ++level) tables.LevelEraMap.emplace(level, era);
  }
}

void DataManager::InitLevelConfig() {
  const std::string& table = ManagerUserInfo::root;
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    LevelConfig level{row.Int("UserLv"), row.Int("Exp"),   row.Int("MaxBuild"),      row.Int("MaxBuildPlay"),
                      row.Float("Reward"), row.Int("Units"), row.Int("RewardDiamond"), row.Int("WaitTime")};
    GameTables::Get().LevelMap.emplace(level.Level, level);
  }
}

// Needs LevelMap from InitConfig. Each record list follows one pattern: take what the store holds,
// and if that is empty let the store build its records from the shipped rows and take them again.
// The block and runner limits are set twice, first from the saved level and at the end from the
// last handled level reward.
void DataManager::InitListData() {
  GameTables& tables = GameTables::Get();
  SavedRecords& records = SavedRecords::Get();
  PlayerProgress& progress = PlayerProgress::Get();
  int level = ManagerUserInfo::GetIntDataByKey("Level");
  // A level past the table's last row takes that row's limits rather than none at all.
  if (!tables.LevelMap.empty() && level > tables.LevelMap.rbegin()->first) {
    engine::Log("DataManager: saved level " + std::to_string(level) + " is past the table, using the limits of " +
                std::to_string(tables.LevelMap.rbegin()->first));
    level = tables.LevelMap.rbegin()->first;
  }
  tables.userConfigDic = CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(level));
  // A missing row leaves both limits at 0; RepairRecords then falls back to "BlockNum" for the
  // slots.
  progress.MaxBlocksOfLevel = CarGlobalKeyValue::GetIntDataByKey(tables.userConfigDic, "MaxBuild", 0);
  progress.roleMaxNum = CarGlobalKeyValue::GetIntDataByKey(tables.userConfigDic, "MaxBuildPlay", 0);
  // At the top level the minimum makes the next row the same as the current one, so no row past
  // the table is asked for.
  tables.nextUserConfigDic =
      CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(std::min(ManagerUserInfo::MaxLevel, level + 1)));

  // Each store reads its file once per process; later starts reuse what it holds.
  tables.buildConfigList = CarGlobalKeyValue::GetXmlData(ManagerBuild::store.root);
  records.buildInfoList = ManagerBuild::GetBuildXmlData();
  if (records.buildInfoList.empty()) {
    ManagerBuild::LoadBuildInfoXml(tables.buildConfigList);
    records.buildInfoList = ManagerBuild::GetBuildXmlData();
  }

  tables.AnimalsConfigList = CarGlobalKeyValue::GetXmlData(ManagerAnimals::store.root);
  records.AnimalsInfoList = ManagerAnimals::GetAnimalsXmlData();
  if (records.AnimalsInfoList.empty()) {
    ManagerAnimals::LoadAnimalsInfoxml(tables.AnimalsConfigList);
    records.AnimalsInfoList = ManagerAnimals::GetAnimalsXmlData();
  }

  tables.buffConfigList = CarGlobalKeyValue::GetXmlData(ManagerBuff::store.root);
  // Must be known before InitBuffInfo below, which drops the buffs of type 1 when the table has
  // none.
  tables.hasBuffType1 = std::any_of(tables.buffConfigList.begin(), tables.buffConfigList.end(),
                             [](const FieldMap& row) { return Text(row, "BuffType") == "1"; });
  records.buffInfoList = ManagerBuff::GetBuffXmlData();
  if (records.buffInfoList.empty()) {
    ManagerBuff::LoadBuffInfoXml(tables.buffConfigList);
    records.buffInfoList = ManagerBuff::GetBuffXmlData();
  }
  // Needs the buff list and flag set above, and the equipment ids InitData loaded.
  InitBuffInfo();

  tables.taskConfigList = CarGlobalKeyValue::GetXmlData(ManagerTask::store.root);
  records.taskInfoList = ManagerTask::GetTaskXmlData();
  if (records.taskInfoList.empty()) {
    ManagerTask::LoadTaskInfoXml(tables.taskConfigList);
    records.taskInfoList = ManagerTask::GetTaskXmlData();
  }

  tables.UnitConfigList = CarGlobalKeyValue::GetXmlData("UnitInfo");
  std::vector<std::string> suffixes;
  // A row without "Part" still adds an empty suffix; skipping it would shift the suffixes of the
  // later units.
  for (const FieldMap& row : tables.UnitConfigList) suffixes.push_back(Text(row, "Part"));
  UnitSuffixes::Set(std::move(suffixes));
  tables.HighRandomConfigList = CarGlobalKeyValue::GetXmlData(HighRandomInfoXML);
  tables.RandomConfigList = CarGlobalKeyValue::GetXmlData(RandomInfoXML);

  // Block and runner limits follow the level rewards handled so far.
  const int rewarded = SavedKeys::GetInt("recent_level_reward");
  // Replaces the limits taken from the saved level: a player at level 9 whose last handled reward
  // is 7 gets the limits of row 7.
  if (auto it = tables.LevelMap.find(rewarded); it != tables.LevelMap.end()) {
    progress.MaxBlocksOfLevel = it->second.MaxBlock;
    progress.roleMaxNum = it->second.MaxRunning;
  } else {
    // The limits of the saved level stay in force.
    engine::Log("DataManager: no level row for the level reward " + std::to_string(rewarded));
  }
}

// Works out each buff's state from the equipment owned and then sorts the list. It changes the
// list in SavedRecords in place and has to run again whenever that list is fetched anew.
void DataManager::InitBuffInfo() {
  std::vector<ModelBuff>& buffInfoList = SavedRecords::Get().buffInfoList;
  const PlayerProgress& progress = PlayerProgress::Get();
  if (!GameTables::Get().hasBuffType1)
    std::erase_if(buffInfoList, [](const ModelBuff& buff) { return buff.BuffType == 1; });
  for (ModelBuff& buff : buffInfoList) {
    // Type 2 goes by equipmentId2; the other types go by equipmentId1.
    const int owned = buff.BuffType == 2 ? progress.equipmentId2 : progress.equipmentId1;
    // With equipment 3 owned, buffs up to level 4 get state 1 and level 5 gets state 0. Higher
    // levels keep the state they came with.
    if (buff.BuffLv <= owned + 1)
      buff.BuffState = 1;
    else if (buff.BuffLv == owned + 2)
      buff.BuffState = 0;
  }
  buffInfoList = ManagerBuff::SortList(std::move(buffInfoList));
}

void DataManager::InitGemInfo() {
  FieldMapList& gems = GameTables::Get().GemConfigList;
  // Loaded on first demand and then kept; if the table came back empty, the next call tries again.
  if (gems.empty()) gems = CarGlobalKeyValue::GetXmlData(GemXML);
}

// Walks the shares and takes each one passed off the draw. With shares 0.3, 0.5 and 0.2, a draw of
// 0.6 passes the first, leaving 0.3, which is below 0.5 and gives index 1.
int DataManager::GetRandomBubbleRewardIndex() {
  const std::vector<BubbleReward>& rewards = GameTables::Get().BubbleRewards;
  float r = engine::Random::Value();
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (r < rewards[i].Probability) return static_cast<int>(i);
    r -= rewards[i].Probability;
  }
  // Reached when rounding or all-zero shares leave the draw unclaimed: the last reward is taken.
  // For an empty table this is 0 - 1 = -1.
  return static_cast<int>(rewards.size()) - 1;
}

int DataManager::GetBuildBoxLv(int randomType, int lv) {
  const GameTables& tables = GameTables::Get();
  const FieldMapList& table = randomType == 1 ? tables.HighRandomConfigList : tables.RandomConfigList;
  // Rows are found by position, not by a level field: level 1 is the first row. The check keeps
  // the index below inside the table.
  if (lv < 1 || lv > static_cast<int>(table.size())) {
    engine::Log("DataManager: no random level row for level " + std::to_string(lv));
    return 0;
  }
  const FieldMap& row = table[lv - 1];
  const std::string levels = Text(row, "RandomLv");
  const size_t hash = levels.find('#');
  // A single level without "#" needs no draw; text that is not a number gives 0.
  if (hash == std::string::npos) return NumberParse::Int(levels).value_or(0);
  // "5#7" gives a = 5 and b = 7; anything after a second "#" is ignored.
  const std::string second = levels.substr(hash + 1);
  const int a = NumberParse::Int(std::string_view(levels).substr(0, hash)).value_or(0);
  const int b = NumberParse::Int(second.substr(0, second.find('#'))).value_or(0);
  // Stays at 100 when the weights hold no "#", and since no draw exceeds 100 the first level is
  // then certain.
  int weight = 100;
  const std::string weights = Text(row, "RandomWeight");
  if (const size_t w = weights.find('#'); w != std::string::npos)
    weight = NumberParse::Int(std::string_view(weights).substr(0, w)).value_or(0);
  const int draw = engine::Random::Range(1, 100);
  // Only the first weight counts: with "70#30" a draw of 70 gives the first level and 71 the
  // second.
  return weight >= draw ? a : b;
}

// Types are compared as the text they are stored as; one not listed, such as "2", gets no suffix.
std::string DataManager::GetRewardNameByType(const std::string& type) {
  if (type == "1") return "h";
  if (type == "3") return "s";
  if (type == "4") return "coins";
  return "";
}

}  // namespace game
