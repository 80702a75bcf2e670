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
  // A missing field is handed to the parser as empty text. The view points into the row's own
  // string, so it is valid only while the row is.
  std::string_view Text(const char* key) const {
    auto it = row_.find(key);
    return it == row_.end() ? std::string_view() : std::string_view(it->second);
  }
  template <typename T>
  T Report(const char* key, std::optional<T> value) const {
    if (!value) engine::Log("DataManager: " + table_ + " field " + key + " is not a number");
    return value.value_or(T{});
  }

  // Both members are references, so the table name and the row must outlive this object. The
  // loaders keep the name in a variable for that reason; a literal passed to the constructor would
  // leave table_ dangling.
  const std::string& table_;
  const FieldMap& row_;
};

std::string Text(const FieldMap& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}

std::string UserRow(int level) { return "User" + std::to_string(level); }

}  // namespace

void DataManager::InitConfig() {
  InitBubbleReward();
  InitMistConfig();
  InitEraConfig();
  InitLevelConfig();
}

// Turns the weights into shares of one, as GetRandomBubbleRewardIndex expects: 1, 1 and 2 become
// 0.25, 0.25 and 0.5. The list is cleared first because a second start would otherwise append
// every reward again.
void DataManager::InitBubbleReward() {
  const std::string table = "BubbleReward";
  BubbleRewards.clear();
  float sum = 0;
  int id = 0;
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    BubbleRewards.push_back({++id, row.Float("Factor"), row.Float("Probability"), row.Int("MinInterval"),
                             row.Int("MaxInterval")});
    sum += BubbleRewards.back().Probability;
  }
  // All-zero weights stay zero rather than becoming NaN.
  if (sum > 0)
    for (BubbleReward& reward : BubbleRewards) reward.Probability /= sum;
}

void DataManager::InitMistConfig() {
  const std::string table = "MistConfig";
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    MistConfig mist{row.Int("Id"), row.Int("Era"), row.Float("Bonus"), row.Int("NextId"), row.Float("Price"),
                    row.Int("PriceUnit")};
    // The map is not cleared between starts, and emplace keeps an existing entry. A repeated Id
    // therefore keeps its first row, and loading the table again adds no duplicates.
    MistMap.emplace(mist.Id, mist);
  }
}

void DataManager::InitEraConfig() {
  const std::string table = "EraConfig";
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    EraConfig era{row.Int("Id"), row.Int("FromLevel"), row.Int("ToLevel")};
    // A repeated era id is skipped whole, so its level range cannot reach LevelEraMap either.
    // Where two eras overlap, the level stays with the one listed first.
    if (!EraMap.emplace(era.Id, era).second) continue;
    for (int level = era.FromLevel; level <= era.ToLevel; ++level) LevelEraMap.emplace(level, era);
  }
}

void DataManager::InitLevelConfig() {
  const std::string& table = ManagerUserInfo::root;
  for (const FieldMap& fields : CarGlobalKeyValue::GetXmlData(table)) {
    const StrictRow row(table, fields);
    LevelConfig level{row.Int("UserLv"), row.Int("Exp"),   row.Int("MaxBuild"),      row.Int("MaxBuildPlay"),
                      row.Float("Reward"), row.Int("Units"), row.Int("RewardDiamond"), row.Int("WaitTime")};
    LevelMap.emplace(level.Level, level);
  }
}

// Fills the level rows, the saved records and the remaining tables. It needs LevelMap from
// InitConfig and the equipment ids from InitData, and RepairRecords relies on its lists and
// limits.
void DataManager::InitListData() {
  int level = ManagerUserInfo::GetIntDataByKey("Level");
  // A level past the table's last row takes that row's limits rather than none at all.
  if (!LevelMap.empty() && level > LevelMap.rbegin()->first) {
    engine::Log("DataManager: saved level " + std::to_string(level) + " is past the table, using the limits of " +
                std::to_string(LevelMap.rbegin()->first));
    level = LevelMap.rbegin()->first;
  }
  // Comes before MaxLevel is used below, because reading "UserInfo" through GetXmlDataByKey is
  // what sets it. At the maximum level the next row is the same as the current one.
  userConfigDic = CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(level));
  // These two limits are provisional: the end of this method replaces them when the rewarded level
  // has a row.
  MaxBlocksOfLevel = CarGlobalKeyValue::GetIntDataByKey(userConfigDic, "MaxBuild", 0);
  roleMaxNum = CarGlobalKeyValue::GetIntDataByKey(userConfigDic, "MaxBuildPlay", 0);
  nextUserConfigDic =
      CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(std::min(ManagerUserInfo::MaxLevel, level + 1)));

  // Each store reads its file once per process; later starts reuse what it holds.
  buildConfigList = CarGlobalKeyValue::GetXmlData(ManagerBuild::store.root);
  buildInfoList = ManagerBuild::GetBuildXmlData();
  // An empty list means the store holds no records yet, so it is filled from the table's rows and
  // read again. The animals, buffs and tasks below follow the same pattern.
  if (buildInfoList.empty()) {
    ManagerBuild::LoadBuildInfoXml(buildConfigList);
    buildInfoList = ManagerBuild::GetBuildXmlData();
  }

  AnimalsConfigList = CarGlobalKeyValue::GetXmlData(ManagerAnimals::store.root);
  AnimalsInfoList = ManagerAnimals::GetAnimalsXmlData();
  if (AnimalsInfoList.empty()) {
    ManagerAnimals::LoadAnimalsInfoxml(AnimalsConfigList);
    AnimalsInfoList = ManagerAnimals::GetAnimalsXmlData();
  }

  buffConfigList = CarGlobalKeyValue::GetXmlData(ManagerBuff::store.root);
  // Must be known before InitBuffInfo, which drops the buffs of type 1 when the table has none.
  hasBuffType1 = std::any_of(buffConfigList.begin(), buffConfigList.end(),
                             [](const FieldMap& row) { return Text(row, "BuffType") == "1"; });
  buffInfoList = ManagerBuff::GetBuffXmlData();
  if (buffInfoList.empty()) {
    ManagerBuff::LoadBuffInfoXml(buffConfigList);
    buffInfoList = ManagerBuff::GetBuffXmlData();
  }
  InitBuffInfo();

  taskConfigList = CarGlobalKeyValue::GetXmlData(ManagerTask::store.root);
  taskInfoList = ManagerTask::GetTaskXmlData();
  if (taskInfoList.empty()) {
    ManagerTask::LoadTaskInfoXml(taskConfigList);
    taskInfoList = ManagerTask::GetTaskXmlData();
  }

  UnitConfigList = CarGlobalKeyValue::GetXmlData("UnitInfo");
  std::vector<std::string> suffixes;
  // A row without "Part" still adds an empty suffix, so the later ones keep their positions.
  for (const FieldMap& row : UnitConfigList) suffixes.push_back(Text(row, "Part"));
  UnitSuffixes::Set(std::move(suffixes));
  HighRandomConfigList = CarGlobalKeyValue::GetXmlData(HighRandomInfoXML);
  RandomConfigList = CarGlobalKeyValue::GetXmlData(RandomInfoXML);

  // Block and runner limits follow the level rewards handled so far.
  const int rewarded = SavedKeys::GetInt("recent_level_reward");
  if (auto it = LevelMap.find(rewarded); it != LevelMap.end()) {
    MaxBlocksOfLevel = it->second.MaxBlock;
    roleMaxNum = it->second.MaxRunning;
  } else {
    engine::Log("DataManager: no level row for the level reward " + std::to_string(rewarded));
  }
}

// Derives each buff's state from the equipment id of its type, then sorts the list. It works on
// buffInfoList in place and must run again whenever that list is fetched from the store.
void DataManager::InitBuffInfo() {
  if (!hasBuffType1)
    std::erase_if(buffInfoList, [](const ModelBuff& buff) { return buff.BuffType == 1; });
  for (ModelBuff& buff : buffInfoList) {
    // With an id of 3, levels up to 4 get state 1, level 5 gets state 0, and higher levels keep
    // the state they were loaded with.
    const int owned = buff.BuffType == 2 ? equipmentId2 : equipmentId1;
    if (buff.BuffLv <= owned + 1)
      buff.BuffState = 1;
    else if (buff.BuffLv == owned + 2)
      buff.BuffState = 0;
  }
  buffInfoList = ManagerBuff::SortList(std::move(buffInfoList));
}

// Loads on demand, as neither InitConfig nor InitListData reads this table. A table that came back
// empty is tried again on the next call.
void DataManager::InitGemInfo() {
  if (GemConfigList.empty()) GemConfigList = CarGlobalKeyValue::GetXmlData(GemXML);
}

int DataManager::GetRandomBubbleRewardIndex() {
  float r = engine::Random::Value();
  for (size_t i = 0; i < BubbleRewards.size(); ++i) {
    if (r < BubbleRewards[i].Probability) return static_cast<int>(i);
    r -= BubbleRewards[i].Probability;
  }
  // Reached when rounding leaves a remainder or all weights are zero, and then the last reward is
  // taken; an empty list gives -1.
  return static_cast<int>(BubbleRewards.size()) - 1;
}

// Rows are found by position, so level 1 takes the first row whatever its name. "RandomLv" of
// "3#5" with "RandomWeight" of "70#30" gives 3 for a draw of 70 and 5 for a draw of 71.
int DataManager::GetBuildBoxLv(int randomType, int lv) {
  const FieldMapList& table = randomType == 1 ? HighRandomConfigList : RandomConfigList;
  if (lv < 1 || lv > static_cast<int>(table.size())) {
    engine::Log("DataManager: no random level row for level " + std::to_string(lv));
    return 0;
  }
  const FieldMap& row = table[lv - 1];
  const std::string levels = Text(row, "RandomLv");
  const size_t hash = levels.find('#');
  // Text without a separator is one fixed level, and no draw is made.
  if (hash == std::string::npos) return NumberParse::Int(levels).value_or(0);
  const std::string second = levels.substr(hash + 1);
  const int a = NumberParse::Int(std::string_view(levels).substr(0, hash)).value_or(0);
  // Cuts at a further separator, so a third level in the text is ignored.
  const int b = NumberParse::Int(second.substr(0, second.find('#'))).value_or(0);
  // Stays 100 when the weights have no separator, which makes the first level certain. An
  // unreadable first weight becomes 0 and gives the second level.
  int weight = 100;
  const std::string weights = Text(row, "RandomWeight");
  if (const size_t w = weights.find('#'); w != std::string::npos)
    weight = NumberParse::Int(std::string_view(weights).substr(0, w)).value_or(0);
  const int draw = engine::Random::Range(1, 100);
  return weight >= draw ? a : b;
}

// The type is compared as text, and any other value, "2" included, has no suffix.
std::string DataManager::GetRewardNameByType(const std::string& type) {
  if (type == "1") return "h";
  if (type == "3") return "s";
  if (type == "4") return "coins";
  return "";
}

}  // namespace game
