/*
 * Checks how loading turns saved preference keys, record files and config tables into the live
 * player state. Most tests write raw keys, run DataManager::InitXmlData, then compare the shared
 * objects behind the Get() calls, the saved keys and the log. Those objects outlive a load, so
 * some loops over cases wipe the preferences and call ResetState before the next round. A few
 * tests run InitConfig alone to fill the tables, set fields by hand and call a single step of the
 * load. The time tests need no fixture and control the time zone or the clock themselves.
 */
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <variant>
#include <fstream>
#include <ctime>

#include "StateTestEnv.h"
#include "engine/Clock.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedKeys.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"

namespace game::test {
namespace {

using PlayerStateLoad = StateTestEnv;

TEST_F(PlayerStateLoad, FreshInstallLoadsTheStartingState) {
  DataManager::InitXmlData();
  using D = DataManager;
  EXPECT_EQ(Purse::Get().coins.number, 0);
  EXPECT_EQ(Purse::Get().coins.units, 0);
  EXPECT_EQ(Purse::Get().diamond.units, 0);
  EXPECT_EQ(PlayerProgress::Get().lv, 1);
  EXPECT_EQ(PlayerProgress::Get().exp, 0);
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 1);
  EXPECT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 1);
  EXPECT_EQ(BoostState::Get().buffSpeed, 1.0f);
  EXPECT_EQ(BoostState::Get().buffIncome, 1.0f);
  EXPECT_EQ(D::CurEra(), 1);
  EXPECT_EQ(D::CurMistId(), 0);
  // The starting value is -1 here and for equipmentId1 below, so a test against zero would not
  // recognise a fresh player.
  EXPECT_EQ(SessionCounters::Get().rank, -1);
  EXPECT_EQ(PlayerProgress::Get().equipmentId1, -1);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  EXPECT_TRUE(PlayerProgress::Get().boxLevel.empty());
  // With nothing saved this counter starts at 3, the same value that the range repair puts in
  // place of a damaged one.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DialAdsCount"), 3);
  EXPECT_FALSE(SessionCounters::Get().IsSetLanguage);
  EXPECT_NE(LogText().find("DataManager InitXmlData\n"), std::string::npos);

  // Level 1 limits, the level rows around it, and every record store created.
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 4);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 1);
  EXPECT_EQ(GameTables::Get().userConfigDic.at("UserLv"), "1");
  EXPECT_EQ(GameTables::Get().nextUserConfigDic.at("UserLv"), "2");
  // The new board has as many slots as MaxBlocksOfLevel allows at level 1.
  EXPECT_EQ(ManagerBlock::GetBlockXmlData().size(), 4u);
  EXPECT_EQ(SavedRecords::Get().buildInfoList.size(), 12u);
  EXPECT_EQ(SavedRecords::Get().AnimalsInfoList.size(), 3u);
  EXPECT_EQ(SavedRecords::Get().taskInfoList.size(), 3u);
  EXPECT_EQ(SavedRecords::Get().buffInfoList.size(), 6u);
  for (const char* file : {"BlockInfoXML", "BuildInfoXML", "BuffInfoXML", "TaskInfoXML", "AnimalsXML"})
    EXPECT_TRUE(std::filesystem::exists(DataDir() / (std::string(file) + ".xml"))) << file;
  EXPECT_EQ(UnitSuffixes::Get(2), "M");
  EXPECT_EQ(GameTables::Get().HighRandomConfigList.size(), 12u);
  EXPECT_EQ(GameTables::Get().RandomConfigList.size(), 12u);
}

TEST_F(PlayerStateLoad, SavedValuesComeBackAfterARestart) {
  // Balancing moves a number of 1000 or more up one unit: 1500 at unit 1 becomes 1.5 at unit 2.
  ManagerUserInfo::SetDataByKey("Coins", std::string("1500"));
  ManagerUserInfo::SetDataByKey("CoinsUnit", 1);
  // Text that is no number must load as zero and not stop the rest of the load.
  ManagerUserInfo::SetDataByKey("Diamond", std::string("garbage"));
  ManagerUserInfo::SetDataByKey("DiamondUnit", 2);
  ManagerUserInfo::SetDataByKey("Level", 4);
  ManagerUserInfo::SetDataByKey("recent_level_reward", 4);
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 5);
  ManagerUserInfo::SetDataByKey("SpeedBuffNum", 4.0f);
  ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", 90.5f);
  ManagerUserInfo::SetDataByKey("BoxNum", 2);
  ManagerUserInfo::SetDataByKey("UserRank", 17);
  ManagerUserInfo::SetDataByKey("IsSetLanguage", 1);
  ManagerUserInfo::SetDataByKey("DefaultLanguage", 6);
  DataManager::InitXmlData();

  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 1.5);  // balanced on load
  EXPECT_EQ(Purse::Get().coins.units, 2);
  EXPECT_EQ(Purse::Get().diamond.number, 0);
  EXPECT_EQ(PlayerProgress::Get().lv, 4);
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 5);
  EXPECT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 2);  // "UnlockLv" of Build5
  EXPECT_EQ(BoostState::Get().buffSpeed, 4.0f);
  EXPECT_EQ(BoostState::Get().buffAutoMergeTime, 90.5f);
  EXPECT_EQ(PlayerProgress::Get().boxNum, 2);
  EXPECT_EQ(SessionCounters::Get().rank, 17);
  EXPECT_TRUE(SessionCounters::Get().IsSetLanguage);
  EXPECT_EQ(SessionCounters::Get().DefaultLanguage, 6);
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 7);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 3);
  EXPECT_EQ(GameTables::Get().nextUserConfigDic.at("UserLv"), "5");
}

TEST_F(PlayerStateLoad, GoldMembersRunAtOneAndAHalfWhateverWasSaved) {
  // The gold flag takes precedence over the saved factor: 4.0 is dropped for 1.5, while the
  // restart test above keeps 4.0 without the flag.
  ManagerUserInfo::SetDataByKey("IsGoldVip", 1);
  ManagerUserInfo::SetDataByKey("SpeedBuffNum", 4.0f);
  DataManager::InitXmlData();
  EXPECT_EQ(BoostState::Get().buffSpeed, 1.5f);
}

TEST_F(PlayerStateLoad, LimitsFollowTheLastHandledLevelReward) {
  // Level and reward mark differ on purpose. The config rows follow the level, 5, but the block
  // and role limits come from the row of the mark: 5 blocks and 2 roles for level 2. Reading the
  // limits from the level's row would grant them before the reward is handled.
  ManagerUserInfo::SetDataByKey("Level", 5);
  ManagerUserInfo::SetDataByKey("recent_level_reward", 2);
  DataManager::InitXmlData();
  EXPECT_EQ(GameTables::Get().userConfigDic.at("UserLv"), "5");
  EXPECT_EQ(GameTables::Get().nextUserConfigDic.at("UserLv"), "5");  // no level after the last
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 5);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 2);
}

TEST_F(PlayerStateLoad, UnknownLevelRewardKeepsTheCurrentLevelsLimits) {
  ManagerUserInfo::SetDataByKey("Level", 3);
  // No row exists for 99, so the limits fall back to the row of level 3, 6 blocks and 2 roles, and
  // the miss is logged.
  ManagerUserInfo::SetDataByKey("recent_level_reward", 99);
  DataManager::InitXmlData();
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 6);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 2);
  EXPECT_NE(LogText().find("no level row for the level reward 99"), std::string::npos);
}

TEST_F(PlayerStateLoad, LevelPastTheTableTakesTheLastRowsLimits) {
  // Both values lie past the table, so neither lookup finds its own row. Limits left at zero would
  // give a board without slots.
  ManagerUserInfo::SetDataByKey("Level", 500);
  ManagerUserInfo::SetDataByKey("recent_level_reward", 500);
  DataManager::InitXmlData();
  EXPECT_EQ(GameTables::Get().userConfigDic.at("UserLv"), std::to_string(ManagerUserInfo::MaxLevel));
  EXPECT_GT(PlayerProgress::Get().MaxBlocksOfLevel, 0);
  EXPECT_GT(PlayerProgress::Get().roleMaxNum, 0);
}

TEST_F(PlayerStateLoad, UnlockLevelThatIsNoNumberLeavesTheCoinLimit) {
  // InitConfig fills the tables without loading the player, so the fields set by hand next are
  // still there when InitBuildInfo reads them.
  DataManager::InitConfig();
  PlayerProgress::Get().getMaxBuildLv = 2;  // Build2 has "UnlockLv" "x"
  PlayerProgress::Get().maxBuildByCoinLv = 7;
  DataManager::InitBuildInfo();
  EXPECT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 7);
  // A row with a readable "UnlockLv" replaces the 7 with 9, which shows that the first call kept
  // it because of the bad text and not because the step does nothing.
  PlayerProgress::Get().getMaxBuildLv = 12;
  DataManager::InitBuildInfo();
  EXPECT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 9);
}

// One old save and its expected place: maxBuildLv is written before the load, era and mist are
// what the load must choose. The expected mist is the end of a chain, such as 102 for 100-102 and
// 201 for 200-201, and 0 while still in era 1.
struct UpgradeCase {
  int maxBuildLv;
  int era;
  int mist;
};

TEST_F(PlayerStateLoad, OldSavesArePlacedInTheEraOfTheirBestAnimal) {
  // Eras: 1..10, 11..20, 18..30 (18..20 stay in era 2), 31..50. Mist chains 100-102, 200-201, 300, 400.
  const UpgradeCase cases[] = {{1, 1, 0}, {5, 1, 0}, {12, 2, 102}, {19, 2, 102}, {25, 3, 201}, {40, 4, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxBuildLv);
    // The previous round saved an era and a mist. Left in place, they would mark the next save as
    // already placed and its upgrade would be skipped.
    engine::PlayerPrefs::DeleteAll();
    ResetState();
    ManagerUserInfo::SetDataByKey("GetMaxBuildLv", c.maxBuildLv);
    DataManager::InitXmlData();
    EXPECT_EQ(DataManager::CurEra(), c.era);
    EXPECT_EQ(DataManager::CurMistId(), c.mist);
    // The upgrade is saved, not only cached.
    EXPECT_EQ(SavedKeys::GetInt("era_id"), c.era);
    EXPECT_EQ(SavedKeys::GetInt("mist_id"), c.mist);
  }
}

TEST_F(PlayerStateLoad, SavesAlreadyInTheEraSchemeAreNotTouched) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 12);
  // A mist id on its own marks the save as belonging to the era scheme. Without it, level 12 would
  // be moved to era 2 and mist 102, as in the cases above.
  ManagerUserInfo::SetDataByKey("mist_id", 101);
  DataManager::InitXmlData();
  EXPECT_EQ(DataManager::CurEra(), 1);
  EXPECT_EQ(DataManager::CurMistId(), 101);
}

TEST_F(PlayerStateLoad, LevelOutsideEveryEraStaysInEraOne) {
  // Beyond the 50 animal levels is damage: it falls back to the first level, in era one.
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 60);
  DataManager::InitXmlData();
  EXPECT_EQ(DataManager::CurEra(), 1);
  EXPECT_EQ(DataManager::CurMistId(), 0);
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 1);
  EXPECT_NE(LogText().find("SaveRepair: GetMaxBuildLv 60 is out of range; now 1"), std::string::npos);
}

TEST_F(PlayerStateLoad, BrokenMistChainStopsTheWalkWithoutHanging) {
  DataManager::InitConfig();
  // The walk starts at 100 and finds no row for its successor, so it must settle on the last mist
  // it reached.
  GameTables::Get().MistMap.erase(101);  // 100 -> 101 missing
  PlayerProgress::Get().lv = 1;
  PlayerProgress::Get().getMaxBuildLv = 12;
  DataManager::CheckDataTransfer();
  EXPECT_EQ(DataManager::CurEra(), 2);
  EXPECT_EQ(DataManager::CurMistId(), 100);
  GameTables::Get().MistMap[100].NextId = 100;  // a loop
  // The first call left era 2 and mist 100. Both go back to their starting values so that the
  // second call places the save again and really walks into the loop.
  DataManager::SetCurEra(1);
  DataManager::SetCurMistId(0);
  DataManager::CheckDataTransfer();
  EXPECT_EQ(DataManager::CurMistId(), 100);
}

TEST_F(PlayerStateLoad, LevelsReachedBeforeLevelRewardsCountAsClaimed) {
  // A mark that is absent or still 1 at level 3 is raised to 3, so rewards for levels reached
  // earlier are not paid out late. A mark of 2 shows that rewards were already being handled, so
  // level 3 stays pending.
  const std::tuple<int, int, int> cases[] = {
      // level, saved "recent_level_reward" (0 = absent), expected after loading
      {3, 0, 3}, {3, 1, 3}, {3, 2, 2}, {1, 0, 1}};
  for (const auto& [level, saved, expected] : cases) {
    engine::PlayerPrefs::DeleteAll();
    ResetState();
    ManagerUserInfo::SetDataByKey("Level", level);
    if (saved) ManagerUserInfo::SetDataByKey("recent_level_reward", saved);
    DataManager::InitXmlData();
    EXPECT_EQ(SavedKeys::GetInt("recent_level_reward"), expected) << level << " " << saved;
  }
}

TEST_F(PlayerStateLoad, PendingLevelRewardOfACurrentSaveIsNotMarkedHandled) {
  // Level 2 reached, its reward still waiting: the upgrade must not swallow it.
  ManagerUserInfo::SetDataByKey("Level", 2);
  // The stored claim time is what sets this save apart from an old one: without it, the absent
  // mark would be raised to 2 and the waiting reward lost.
  ManagerUserInfo::SetDataByKey("level_reward_claim_time2", std::string("2026-03-02 10:05:00"));
  DataManager::InitXmlData();
  EXPECT_EQ(SavedKeys::GetInt("recent_level_reward"), 1);
}

TEST_F(PlayerStateLoad, SpoiledBoardTakesItsRunnersIncomeWithIt) {
  // The income is a healthy number by itself. It must still go to zero, in memory and in the saved
  // key, because the animals that earned it vanish with the unreadable board.
  ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("2.1"));
  std::ofstream(DataDir() / "BlockInfoXML.xml") << "definitely not cipher text";
  DataManager::InitXmlData();
  EXPECT_EQ(PlayerProgress::Get().incomeSec.number, 0);
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("IncomeSecond"), "0");
}

TEST_F(PlayerStateLoad, GiftBoxListRoundTrips) {
  PlayerProgress::Get().boxLevel = {3, 5};
  DataManager::SetBoxList();
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("BoxLevel"), "3,5");
  // A different list is put in memory first, so GetBoxList must replace it; appending or doing
  // nothing would show.
  PlayerProgress::Get().boxLevel = {9};
  DataManager::GetBoxList();
  EXPECT_EQ(PlayerProgress::Get().boxLevel, (std::vector<int>{3, 5}));

  // Clearing the list keeps its key in the preferences, and reading it back must give no boxes,
  // not one box of level 0.
  PlayerProgress::Get().boxLevel.clear();
  DataManager::SetBoxList();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("BoxLevel"));
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("BoxLevel"), "");
  DataManager::GetBoxList();
  EXPECT_TRUE(PlayerProgress::Get().boxLevel.empty());
}

// Through the whole load, the save's repair included: no box is lost.
TEST_F(PlayerStateLoad, GiftBoxPartsThatAreNoNumberBecomeRandomLevels) {
  // Level 0 stands for a random level. A part that is empty, unreadable or out of range keeps its
  // place as 0, so the number of boxes stays the same: "3,x,,5" has four parts and gives four
  // boxes, and "7," has two. Spaces around a number are ignored.
  const std::pair<const char*, std::vector<int>> cases[] = {{"3,x,5", {3, 0, 5}}, {"3,x,,5", {3, 0, 0, 5}},
                                                            {"7,", {7, 0}},       {",", {0, 0}},
                                                            {" 4 ", {4}},         {"99,-4", {0, 0}}};
  for (const auto& [text, levels] : cases) {
    ManagerUserInfo::SetDataByKey("BoxLevel", std::string(text));
    // State is not reset between rounds, so this load must also replace the list left by the
    // previous one.
    DataManager::InitXmlData();
    EXPECT_EQ(PlayerProgress::Get().boxLevel, levels) << text;
  }
}

TEST_F(PlayerStateLoad, MemberDialogSwitchIsSaved) {
  EXPECT_FALSE(DataManager::IsRemoveMemberDialog());
  DataManager::SetIsRemoveMemberDialog(true);
  // The setter says remove and the key says show, yet the value is not inverted: true is stored as
  // 1.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("ShowMemberDialog"), 1);
  EXPECT_TRUE(DataManager::IsRemoveMemberDialog());
}

TEST(PlayerStateTime, SecondsShowAsHoursMinutesSecondsOfTwoDigits) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. Fractions are cut off, not rounded, so 59.9 stays at 59
  // seconds, and hours run on past a day instead of wrapping to 00.
  const std::pair<float, const char*> cases[] = {{3725, "01:02:05"},   {3909, "01:05:09"}, {0, "00:00:00"},
                                                 {59.9f, "00:00:59"}, {86400, "24:00:00"}, {3600, "01:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DataManager::SecondToHours(seconds), text) << seconds;
}

// Switches the time zone of the whole process for the lifetime of the object and puts the former
// one back at the end of the scope. tzset has to follow each change of TZ so that the C library
// takes it over.
class LocalZone {
 public:
  explicit LocalZone(const char* tz) {
    // Copied before setenv, because the pointer from getenv may become invalid once the variable
    // changes.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~LocalZone() {
    if (old_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", old_.c_str(), 1);
    tzset();
  }

 private:
  std::string old_;
};

TEST(PlayerStateTime, LocalTimesCountFromTheLocalEpoch) {
  // POSIX zone strings count westwards, so "JST-9" is nine hours ahead of UTC. Local 09:00 on the
  // first day of 1970 is therefore second 0.
  LocalZone zone("JST-9");
  using std::chrono::local_seconds;
  using std::chrono::seconds;
  EXPECT_EQ(DataManager::ConvertDateTimeToLong(local_seconds(seconds(9 * 3600))), 0);
  EXPECT_EQ(DataManager::ConvertDateTimeToLong(local_seconds(seconds(9 * 3600 + 1000))), 1000);

  engine::Clock::SetManual(1'700'000'000.75);
  // The fraction of .75 is dropped. This instant is 07:13:20 in Tokyo, 26,000 seconds after local
  // midnight, which gives the 1'699'974'000 expected below.
  EXPECT_EQ(DataManager::ConvertDateTimeToLong(DataManager::LocalNow()), 1'700'000'000);
  // Local midnight of that day: 2023-11-15 00:00 in Tokyo.
  const auto midnight = std::chrono::floor<std::chrono::days>(DataManager::LocalNow());
  EXPECT_EQ(DataManager::ConvertDateTimeToLong(midnight), 1'699'974'000);
  // The manual time is shared by the whole process and would otherwise leak into later tests.
  engine::Clock::UseSystem();
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Keys of the later features, damaged or edited, are brought back into their ranges on load;
// healthy values stay exactly as saved.
TEST_F(PlayerStateLoad, EveryScalarKeyIsRepairedByItsRange) {
  struct Case {
    const char* key;
    engine::PreferenceStore::Value saved, loaded;
  };
  // A value out of range takes the key's default, not the nearest bound: a DialAdsCount of 1000000
  // becomes 3, as does INT32_MIN. The type of each value matters too, since it picks the setter
  // below and the times are stored as text.
  const Case cases[] = {
      {"DialAdsCount", 1000000, 3},
      {"DialAdsCount", INT32_MIN, 3},
      {"DialAdsCount", 2, 2},
      {"SpeedUpAdCount", -1, 0},
      {"SpeedUpAdCount", INT32_MAX, 0},
      {"IsGoldVip", -1, 0},
      {"IsGoldVip", 77777, 0},
      {"BuffAutoMergeTime", 1e-45f, 0.0f},
      {"BuffAutoMergeTime", 90.5f, 90.5f},
      {"DialAdsTime", std::string("-9223372036854775808"), std::string("0")},
      {"SpeedUpAdRewardedCdTime", std::string("-9223372036854775808"), std::string("0")},
      {"DialAdsTime", std::string("1772445600"), std::string("1772445600")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::PlayerPrefs::DeleteAll();
    ResetState();
    std::visit([&](const auto& v) {
      using T = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<T, int32_t>) engine::PlayerPrefs::SetInt(c.key, v);
      else if constexpr (std::is_same_v<T, float>) engine::PlayerPrefs::SetFloat(c.key, v);
      else engine::PlayerPrefs::SetString(c.key, v);
    }, c.saved);
    DataManager::InitXmlData();
    // Looks into the store itself, so a default supplied by a getter cannot pass for a repaired
    // value. Comparing variants also checks that the stored type is unchanged.
    const engine::PreferenceStore::Value* now = engine::PlayerPrefs::Store().Find(c.key);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(*now, c.loaded);
  }
  // A key added later must say what a healthy value is.
  // (The era and the mist are checked against their tables, to the nearest valid state, and the
  // mini-games' keys are brought to their nearest sane value by SaveRepair's own clamps.)
  const std::set<std::string_view> checkedElsewhere = {"era_id", "mist_id", "key_captureCoin", "key_captureUnit",
                                                       "key_captureLevel", "Last Level", "ChickenRewarddiamond",
                                                       "ChickenRewardRatio"};
  // Goes through the key registry, so a new Int, Float or Long key without a range fails here
  // unless it is a prefix or is listed above.
  for (const SavedKeys::Entry& e : SavedKeys::All()) {
    if (!e.isPrefix && !checkedElsewhere.count(e.key) &&
        (e.kind == SavedKeys::Kind::Int || e.kind == SavedKeys::Kind::Float || e.kind == SavedKeys::Kind::Long)) {
      EXPECT_TRUE(e.Ranged()) << e.key << " has no range";
    }
  }
}

}  // namespace
}  // namespace game::test
