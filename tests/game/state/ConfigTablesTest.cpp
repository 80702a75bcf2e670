/*
 * Checks the configuration tables on their way from XML to the game: rows as maps of strings,
 * typed fields with defaults, then the look-up maps and lists built from them, with the random
 * draws and localized texts that rest on such tables. Parsed tables, built maps and saved records
 * are shared static state, which some tests overwrite directly to set up a case. The maps are
 * filled by the Init calls, so these come before the look-ups. Several failure cases are checked
 * twice, by the value returned and by the line left in the log.
 */
#include <cmath>

#include "StateTestEnv.h"
#include "engine/Random.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace game::test {
namespace {

using ConfigTables = StateTestEnv;

TEST_F(ConfigTables, RowsComeInDocumentOrderWithEveryField) {
  const FieldMapList rows = CarGlobalKeyValue::GetXmlData("BuildInfo");
  ASSERT_EQ(rows.size(), 12u);
  // The level 3 row stands before the level 1 row in the table, so a reader that sorted its rows
  // by level would fail here.
  EXPECT_EQ(rows[0].at("BuildLv"), "3");
  EXPECT_EQ(rows[1].at("BuildLv"), "1");
  EXPECT_EQ(rows[1].at("Price"), "100");
  EXPECT_EQ(rows[0].size(), 8u);
}

TEST_F(ConfigTables, MissingTableReadsEmptyAndLeavesTheLastTableCurrent) {
  // This read gives curXmlDoc a table to point at. The two failing reads below must leave that
  // pointer as it is and not clear it.
  CarGlobalKeyValue::GetXmlData("UnitInfo");
  const pugi::xml_document* current = CarGlobalKeyValue::curXmlDoc;
  EXPECT_TRUE(CarGlobalKeyValue::GetXmlData("NoSuchTable").empty());
  EXPECT_TRUE(CarGlobalKeyValue::GetXmlDataByKey("NoSuchTable", "Unit1").empty());
  EXPECT_EQ(CarGlobalKeyValue::curXmlDoc, current);
  EXPECT_NE(LogText().find("missing table config/NoSuchTable"), std::string::npos);
}

TEST_F(ConfigTables, TablesAreParsedOncePerProcess) {
  ASSERT_EQ(CarGlobalKeyValue::GetXmlData("UnitInfo").size(), 4u);
  // From here a table that was not parsed before cannot be found. The four UnitInfo rows must
  // therefore come from memory, and the empty BuildInfo shows that the new folder is in force.
  engine::Resources::SetAssetsDir(DataDir());  // no tables there
  EXPECT_EQ(CarGlobalKeyValue::GetXmlData("UnitInfo").size(), 4u);
  EXPECT_TRUE(CarGlobalKeyValue::GetXmlData("BuildInfo").empty());
}

TEST_F(ConfigTables, TableThatDoesNotParseIsLoggedAndReadsEmpty) {
  std::filesystem::create_directories(DataDir() / "config");
  // Row1 is still open when Broken closes, so the text is not well-formed XML. The stream is a
  // temporary that closes at the end of the statement, so the file is complete before it is read.
  std::ofstream(DataDir() / "config/Broken.xml") << "<Broken><Row1><A>1</A></Broken>";
  engine::Resources::SetAssetsDir(DataDir());
  EXPECT_TRUE(CarGlobalKeyValue::GetXmlData("Broken").empty());
  // A failed parse leaves no entry among the loaded tables.
  EXPECT_EQ(CarGlobalKeyValue::LoadFormXmlDic.count("Broken"), 0u);
  EXPECT_NE(LogText().find("config/Broken does not parse"), std::string::npos);
}

TEST_F(ConfigTables, RowByKeyAndTheLevelCount) {
  EXPECT_EQ(ManagerUserInfo::MaxLevel, 0);
  const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey("UserInfo", "User3");
  EXPECT_EQ(row.at("Exp"), "40");
  // MaxLevel was 0 until UserInfo was read, so code that needs the level count depends on that
  // table having been read first.
  EXPECT_EQ(ManagerUserInfo::MaxLevel, 5);
  EXPECT_TRUE(CarGlobalKeyValue::GetXmlDataByKey("UserInfo", "User9").empty());
}

TEST_F(ConfigTables, TypedFieldsFallBackToTheCallersDefault) {
  // An integer field must be a number as a whole. Blanks around it are accepted, so " 7 " gives 7,
  // but "1.5" is not cut to 1 and gives the default, as do plain text, an empty field and a
  // missing one.
  const FieldMap row{{"a", "12"}, {"b", " 7 "}, {"c", "x"}, {"d", "1.5"}, {"e", ""}};
  EXPECT_EQ(CarGlobalKeyValue::GetIntDataByKey(row, "a", -1), 12);
  EXPECT_EQ(CarGlobalKeyValue::GetIntDataByKey(row, "b", -1), 7);
  EXPECT_EQ(CarGlobalKeyValue::GetIntDataByKey(row, "c", -1), -1);
  EXPECT_EQ(CarGlobalKeyValue::GetIntDataByKey(row, "d", -1), -1);
  EXPECT_EQ(CarGlobalKeyValue::GetIntDataByKey(row, "e", -1), -1);
  EXPECT_EQ(CarGlobalKeyValue::GetIntDataByKey(row, "missing", -1), -1);
  EXPECT_EQ(CarGlobalKeyValue::GetFloatDataByKey(row, "d", 0), 1.5f);
  EXPECT_EQ(CarGlobalKeyValue::GetFloatDataByKey(row, "c", 2.5f), 2.5f);
  EXPECT_EQ(CarGlobalKeyValue::GetDoubleDataByKey(row, "a", 0), 12.0);
  EXPECT_EQ(CarGlobalKeyValue::GetDoubleDataByKey(row, "missing", 3.0), 3.0);
}

TEST_F(ConfigTables, LookUpMapsKeepTheFirstRowOfEachKey) {
  DataManager::InitConfig();
  ASSERT_EQ(GameTables::Get().EraMap.size(), 4u);
  EXPECT_EQ(GameTables::Get().EraMap.at(2).FromLevel, 11);  // the later era-2 row is ignored
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(1).Id, 1);
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(11).Id, 2);
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(18).Id, 2);  // claimed by era 2 before era 3
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(21).Id, 3);
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(42).Id, 4);
  // A level beyond the eras has no entry, so a caller has to check before using at, which throws
  // for a missing key.
  EXPECT_EQ(GameTables::Get().LevelEraMap.count(51), 0u);
  EXPECT_EQ(GameTables::Get().LevelEraMap.size(), 50u);

  ASSERT_EQ(GameTables::Get().MistMap.size(), 7u);
  EXPECT_FLOAT_EQ(GameTables::Get().MistMap.at(101).Bonus, 0.2f);
  EXPECT_EQ(GameTables::Get().MistMap.at(102).NextId, 200);
  EXPECT_EQ(GameTables::Get().MistMap.at(400).NextId, -1);
  EXPECT_EQ(GameTables::Get().MistMap.at(100).PriceUnit, 1);

  ASSERT_EQ(GameTables::Get().LevelMap.size(), 5u);
  // A reference into the map, good until the tables are built again.
  const LevelConfig& three = GameTables::Get().LevelMap.at(3);
  EXPECT_EQ(three.Exp, 40);
  EXPECT_EQ(three.MaxBlock, 6);
  EXPECT_EQ(three.MaxRunning, 2);
  EXPECT_FLOAT_EQ(three.GoldReward, 4.5f);
  EXPECT_EQ(three.GlodRewardUnit, 1);
  EXPECT_EQ(three.Diamond, 6);
  EXPECT_EQ(three.WaitTime, 180);
  // "soon" is no number of seconds.
  EXPECT_EQ(GameTables::Get().LevelMap.at(5).WaitTime, 0);
  // A bad value costs just its own field: WaitTime reads 0, the row stays in the map, and the log
  // names the table and the field.
  EXPECT_NE(LogText().find("UserInfo field WaitTime is not a number"), std::string::npos);
}

TEST_F(ConfigTables, BubbleRewardProbabilitiesAreNormalised) {
  DataManager::InitConfig();
  DataManager::InitConfig();  // a second start rebuilds, it does not append
  const auto& rewards = GameTables::Get().BubbleRewards;
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].Id, 1);
  EXPECT_EQ(rewards[2].Id, 3);
  // The probabilities are scaled to add up to 1, here 0.5 + 0.25 + 0.25. The draws in the next
  // test are measured against these shares.
  EXPECT_FLOAT_EQ(rewards[0].Probability, 0.5f);
  EXPECT_FLOAT_EQ(rewards[1].Probability, 0.25f);
  EXPECT_FLOAT_EQ(rewards[2].Probability, 0.25f);
  EXPECT_EQ(rewards[1].MinInterval, 60);
  EXPECT_EQ(rewards[1].MaxInterval, 90);
  EXPECT_FLOAT_EQ(rewards[2].Factor, 5.0f);
}

TEST_F(ConfigTables, BubbleRewardDrawsFollowTheProbabilities) {
  DataManager::InitConfig();
  // A fixed seed makes the draws repeat from run to run, so the shares below cannot fail by chance
  // on one run and pass on the next.
  engine::Random::Seed(7);
  int counts[3] = {};
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const int index = DataManager::GetRandomBubbleRewardIndex();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    ++counts[index];
  }
  // For a share of 0.5 the standard deviation over 40,000 draws is 0.0025, so the margin of 0.015
  // is six times that.
  EXPECT_NEAR(counts[0] / double(kDraws), 0.5, 0.015);
  EXPECT_NEAR(counts[1] / double(kDraws), 0.25, 0.015);
  EXPECT_NEAR(counts[2] / double(kDraws), 0.25, 0.015);

  // The list is replaced directly, past the scaling step. If no row is drawn the last index is
  // returned, 1 for two rows; an empty list gives -1, which a caller must check before indexing.
  GameTables::Get().BubbleRewards = {{1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}};
  EXPECT_EQ(DataManager::GetRandomBubbleRewardIndex(), 1);  // nothing drawn: the last row
  GameTables::Get().BubbleRewards.clear();
  EXPECT_EQ(DataManager::GetRandomBubbleRewardIndex(), -1);
}

TEST_F(ConfigTables, GiftBoxLevelFromTheRandomLevelTables) {
  DataManager::InitXmlData();
  engine::Random::Seed(3);
  struct Case {
    int type;
    int lv;
    int level;
  };
  // Row 3 names two levels but a single weight: always the first. Row 4 is no number.
  const Case fixed[] = {{0, 1, 1}, {0, 5, 5}, {1, 1, 2}, {1, 12, 13}, {0, 3, 3}, {0, 4, 0}, {0, 13, 0}, {0, 0, 0}};
  // Fifty repeats show that these answers do not depend on the draw. Type 1 has values of its own,
  // with 1 giving 2 and 12 giving 13, and a result of 0 stands for no usable level.
  for (const auto& c : fixed)
    for (int i = 0; i < 50; ++i) ASSERT_EQ(DataManager::GetBuildBoxLv(c.type, c.lv), c.level) << c.type << " " << c.lv;

  int threes = 0;
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const int level = DataManager::GetBuildBoxLv(0, 2);
    ASSERT_TRUE(level == 3 || level == 4);
    threes += level == 3;
  }
  // The expected share of level 3 is 70 / 99, about 0.707.
  EXPECT_NEAR(threes / double(kDraws), 70.0 / 99.0, 0.015);
}

TEST(ConfigRewardNames, DialPrizeSuffixByRewardType) {
  // Types 2, 5 and 7 and the empty type have no suffix and give an empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "h"}, {"2", ""}, {"3", "s"}, {"4", "coins"}, {"5", ""}, {"", ""}, {"7", ""}};
  for (const auto& [type, name] : cases) EXPECT_EQ(DataManager::GetRewardNameByType(type), name) << type;
}

TEST_F(ConfigTables, UpgradeStatesFollowTheOwnedEquipmentLevels) {
  using D = DataManager;
  // id, level, state, type
  SavedRecords::Get().buffInfoList = {{1, 1, 2, 3}, {2, 2, 2, 3}, {3, 3, 2, 3}, {4, 1, 2, 2},
                                      {5, 2, 2, 2}, {6, 3, 2, 2}, {7, 1, 2, 1}};
  GameTables::Get().hasBuffType1 = true;
  // With 0, level 1 of the line is owned (state 1), level 2 comes next (state 0) and level 3 is
  // further off (state 2). With -1, level 1 itself comes next and levels 2 and 3 get state 2. So
  // types 3 and 1 follow the first id here, and type 2 the second.
  PlayerProgress::Get().equipmentId1 = 0;   // first level of the line owned
  PlayerProgress::Get().equipmentId2 = -1;  // nothing owned
  D::InitBuffInfo();
  std::vector<std::pair<int, int>> idState;
  for (const auto& b : SavedRecords::Get().buffInfoList) idState.emplace_back(b.BuffId, b.BuffState);
  // By state, then type, then id; type 1 uses the first line's level.
  const std::vector<std::pair<int, int>> expected = {{4, 0}, {2, 0}, {7, 1}, {1, 1}, {5, 2}, {6, 2}, {3, 2}};
  EXPECT_EQ(idState, expected);

  // Without the flag the type 1 row is taken out of the saved list itself, which goes from seven
  // rows to six.
  GameTables::Get().hasBuffType1 = false;
  D::InitBuffInfo();
  EXPECT_EQ(SavedRecords::Get().buffInfoList.size(), 6u);
  for (const auto& b : SavedRecords::Get().buffInfoList) EXPECT_NE(b.BuffType, 1);
}

TEST_F(ConfigTables, DiamondPacksAreReadOnce) {
  DataManager::InitGemInfo();
  ASSERT_EQ(GameTables::Get().GemConfigList.size(), 2u);
  // Shortening the list by hand marks it. A second reading would restore two packs, so a size of 1
  // shows that the next call left the filled list alone.
  GameTables::Get().GemConfigList.pop_back();
  DataManager::InitGemInfo();
  EXPECT_EQ(GameTables::Get().GemConfigList.size(), 1u);
  EXPECT_EQ(GameTables::Get().GemConfigList[0].at("Price_CN"), "6");
}

TEST_F(ConfigTables, LocalizedTextsOfTheDeviceLanguage) {
  EXPECT_EQ(XMLFileMgr::GetContentByKey("Building1"), "Spider");
  EXPECT_EQ(XMLFileMgr::GetContentByKey("NoSuchKey"), "NoSuchKey");

  // Loaded texts are kept, so the state is cleared and the new language set before the next
  // look-up loads the table again.
  ResetState();
  XMLFileMgr::SystemLanguage = [] { return std::string("Russian"); };
  EXPECT_EQ(XMLFileMgr::GetContentByKey("Building1"), "Паук");
  EXPECT_EQ(XMLFileMgr::GetContentByKey("NoMoreCoin"), "NoMoreCoin");
}

TEST_F(ConfigTables, MissingTextTableIsLookedForOnlyOnce) {
  engine::Resources::SetAssetsDir(DataDir());
  EXPECT_EQ(XMLFileMgr::GetContentByKey("Building1"), "Building1");
  EXPECT_EQ(XMLFileMgr::GetContentByKey("Building2"), "Building2");
  const std::string log = LogText();
  // The first and last positions agree only if the name is not logged twice, so a second search
  // for the table would show up here.
  EXPECT_EQ(log.find("Config/LocalizeXML"), log.rfind("Config/LocalizeXML"));
}

TEST_F(ConfigTables, LanguageNamesOfTheTextTableAndTaskDescriptions) {
  struct Case {
    const char* system;
    const char* section;
    const char* field;
  };
  // The two plain Chinese names share a section and the traditional one has its own. Spanish and
  // Arabic fall back to English.
  const Case cases[] = {{"Chinese", "Chinese", "Desc_CN"},    {"ChineseSimplified", "Chinese", "Desc_CN"},
                        {"ChineseTraditional", "TW", "Desc_TW"}, {"German", "German", "Desc_DE"},
                        {"Japanese", "Japanese", "Desc_JP"},  {"Korean", "Korean", "Desc_KR"},
                        {"Russian", "Russian", "Desc_RU"},    {"Spanish", "English", "Desc_EN"},
                        {"Arabic", "English", "Desc_EN"},     {"English", "English", "Desc_EN"}};
  for (const auto& c : cases) {
    XMLFileMgr::SystemLanguage = [&] { return std::string(c.system); };
    EXPECT_EQ(XMLFileMgr::GetSysLanguage(), c.section) << c.system;
    EXPECT_EQ(XMLFileMgr::GetTaskDescSuffix(), c.field) << c.system;
  }
  // The hook refers to the loop variable by reference, so it must not be called once the loop is
  // over. Without a hook the language is English.
  XMLFileMgr::SystemLanguage = nullptr;
  EXPECT_EQ(XMLFileMgr::GetSysLanguage(), "English");
}

}  // namespace
}  // namespace game::test
