/*
 * Checks the shipped game data from two sides. The Python tools are run first: the checker must
 * accept the assets as they are and reject copies with one deliberate mistake, and the generator
 * must reproduce the tables byte for byte. Then the game's own loader reads the same assets
 * through InitXmlData, and the tests follow the loaded tables as play would: first purchases,
 * level rewards, the mist chain and random draws. These tests share the global tables and records,
 * so the fixture sets the stage again for each one.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../game/state/StateTestEnv.h"
#include "engine/Random.h"
#include "game/state/BigNumber.h"
#include "../support/TestFolder.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(TINYARK_SOURCE_DIR) / "assets";

// status stays -1 when the checker could not be started. Otherwise it is the wait status from
// pclose, not a plain exit code, so compare it with 0 and nothing else.
struct CheckerRun {
  int status = -1;
  std::string output;
};

// Runs the content checker on an assets folder and keeps what it printed.
CheckerRun RunChecker(const fs::path& assets) {
  // stderr joins stdout, so a Python traceback also lands in output and shows in the failure
  // message.
  const std::string command = "python3 \"" TINYARK_SOURCE_DIR "/tools/check_content.py\" \"" + assets.string() + "\" 2>&1";
  CheckerRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // fgets takes at most 511 characters at a time; a longer line arrives in pieces that the +=
  // joins again.
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  run.status = pclose(pipe);
  return run;
}

// Binary mode keeps line endings, so the comparison is exact to the byte. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ContentCheck, ShippedTablesPassTheChecker) {
  const CheckerRun run = RunChecker(kAssets);
  EXPECT_EQ(run.status, 0) << run.output;
  // Success must also be silent: a warning with exit status 0 fails here.
  EXPECT_EQ(run.output, "");
}

// The shipped tables and texts are exactly what the generator writes, so a hand edit shows here.
TEST(ContentCheck, ShippedTablesAreTheGeneratorsOutput) {
  const ::TestFolder folder("generated");
  const fs::path& dir = folder.path();
  const std::string command = "python3 \"" TINYARK_SOURCE_DIR "/tools/make_config.py\" \"" + dir.string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int files = 0;
  // The walk goes over the generated files, so a file that exists only under assets is not
  // compared. A generated file with no shipped partner is compared with an empty string.
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), dir);
    EXPECT_EQ(ReadFile(entry.path()), ReadFile(kAssets / rel)) << rel << " differs from tools/make_config.py's output";
    ++files;
  }
  // Without the count, a generator that wrote nothing would pass, as the loop would have nothing
  // to compare. Adding a table or a language changes this number.
  EXPECT_EQ(files, 21);  // 15 tables and the names in six languages
}

// Each case breaks one shipped table in a copy; the checker must fail and name the fault.
struct Breakage {
  // from is replaced by to at its first occurrence in file, and fault is a part of the message the
  // checker must then print.
  const char* file;  // under the assets folder
  const char* from;
  const char* to;
  const char* fault;
};

// GoogleTest finds this by its name and uses it to show the parameter; without it a failing case
// would be listed as raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.file << ": " << b.fault; }

class ContentCheckFaults : public ::testing::TestWithParam<Breakage> {
 protected:
  // Each case gets its own fresh copy, so the mistakes never add up and the shipped files stay
  // untouched.
  void SetUp() override {
    for (const char* folder : {"config", "Localization", "looks"})
      fs::copy(kAssets / folder, dir_ / folder, fs::copy_options::recursive);
  }
  ::TestFolder folder_{"content"};
  // Refers into folder_, so it must be declared after it: members are initialised in the order of
  // declaration.
  const fs::path& dir_ = folder_.path();
};

TEST_P(ContentCheckFaults, BrokenTableIsReported) {
  const Breakage& b = GetParam();
  const fs::path file = dir_ / b.file;
  std::string text = ReadFile(file);
  const size_t at = text.find(b.from);
  // When the shipped table changes and the text to break is gone, the case stops here rather than
  // checking an unbroken table.
  ASSERT_NE(at, std::string::npos) << b.from << " not in " << b.file;
  text.replace(at, std::string(b.from).size(), b.to);
  // The stream is a temporary that closes with this statement, so the checker sees the whole
  // changed file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

  const CheckerRun run = RunChecker(dir_);
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(b.fault), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ContentCheckFaults,
    ::testing::Values(
        Breakage{"config/EraConfig.xml", "<FromLevel>11</FromLevel>", "<FromLevel>12</FromLevel>", "era 2 starts at level 12"},
        Breakage{"config/MistConfig.xml", "<NextId>200</NextId>", "<NextId>100</NextId>", "NextId 100, the chain needs 200"},
        Breakage{"config/MistConfig.xml", "<Id>101</Id>", "<Id>107x</Id>", "Id \"107x\" is not a whole number"},
        Breakage{"config/BuildInfo.xml", "<BuildLv>7</BuildLv>", "<BuildLv>8</BuildLv>", "BuildInfo Build7: BuildLv 8"},
        Breakage{"config/BuildInfo.xml", "<ProfitSec>1</ProfitSec>", "<Profit>1</Profit>", "field ProfitSec missing"},
        Breakage{"config/UserInfo.xml", "<UserLv>3</UserLv>", "<UserLv>4</UserLv>", "UserInfo User3: UserLv 4"},
        Breakage{"config/BubbleReward.xml", "<Probability>0.3</Probability>", "<Probability>0</Probability>",
                 "Probability 0.0 must be above 0"},
        Breakage{"config/DialInfo.xml", "<Rate>0.25</Rate>", "<Rate>0.2</Rate>", "add up to 94"},
        Breakage{"config/RandomInfo.xml", "<RandomWeight>70#30</RandomWeight>", "<RandomWeight>0#30</RandomWeight>",
                 "must be positive"},
        Breakage{"config/UnitInfo.xml", "<Part></Part>", "<Part>x</Part>", "row 0 is never shown"},
        Breakage{"config/TaskInfo.xml", "<TaskId>1901</TaskId>", "<TaskId>1890</TaskId>", "daily quest 1901 missing"},
        Breakage{"config/OfflineInfo.xml", "<MaxTime>24</MaxTime>", "<MaxTime>20</MaxTime>", "in no bracket: 21, 22, 23, 24"},
        Breakage{"Localization/zh-CN/content.txt", "mist_name203 =", "# mist_name203 =", "no text for mist_name203"},
        Breakage{"looks/animals.txt", "\n5 Euoplocephalus draw=euoplocephalus", "", "no look for level 5"},
        Breakage{"looks/animals.txt", "6 Triceratops draw=triceratops", "6 Triceratops draw=stegosaurus",
                 "level 6 looks like level 4"},
        Breakage{"looks/animals.txt", "10 Pterosaur draw=pterosaur", "10 Pterosaur draw=dragon", "drawing dragon missing"},
        Breakage{"looks/animals.txt", "43 Rhinoceros glyph=", "43 Rhino glyph=", "level 43 is Rhinoceros in BuildInfo"},
        Breakage{"looks/drawings/ostrich.txt", "circle 36 10 1.8 #1e1e1e", "circle 36 10 #1e1e1e", "does not read"}));

// The shipped tables, loaded by the game's own start-up into a fresh data folder.
class ShippedTables : public StateTestEnv {
 protected:
  // The assets folder is set here but the tables are not loaded yet: each test calls InitXmlData
  // itself, so it can first write a save for the loader to find.
  void SetUp() override {
    StateTestEnv::SetUp();
    engine::Resources::SetAssetsDir(kAssets);
  }
};

TEST_F(ShippedTables, NewPlayerStartsWithAPlayableBoard) {
  using D = DataManager;
  D::InitXmlData();
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 4);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 1);
  EXPECT_GE(ManagerUserInfo::MaxLevel, 50);
  EXPECT_EQ(GameTables::Get().LevelMap.size(), static_cast<size_t>(ManagerUserInfo::MaxLevel));
  ASSERT_EQ(SavedRecords::Get().buildInfoList.size(), 50u);
  ASSERT_EQ(GameTables::Get().buildConfigList.size(), 50u);
  EXPECT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 1);

  // The tutorial's 20000 coins must buy the first animals.
  const FieldMap& first = GameTables::Get().buildConfigList[0];
  // The default -1 stands in for a missing field, so a price without a number fails the check
  // below instead of passing as free.
  const BigNumber price(CarGlobalKeyValue::GetDoubleDataByKey(first, "Price", -1),
                        CarGlobalKeyValue::GetIntDataByKey(first, "PriceUnit", -1));
  BigNumber gift(20000, 0);
  EXPECT_GT(price.number, 0);
  EXPECT_TRUE(gift.IsBiggerThan(price));

  // No deadlock on the first four slots: the merges that make the first level-4 animal
  // (four of level 1, two of level 2, one of level 3) pay the first player level.
  auto mergeExp = [](int level) {
    const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(level));
    return CarGlobalKeyValue::GetIntDataByKey(row, "MergeExp", 0);
  };
  // Two equal animals make one of the next level: eight of level 1 give four of level 2, then two
  // of level 3, then one of level 4. That is 4 + 2 + 1 merges, each paid at the level merged.
  const int toLevelFour = 4 * mergeExp(1) + 2 * mergeExp(2) + mergeExp(3);
  // Checked first because operator[] below would quietly insert a row for a missing level.
  ASSERT_TRUE(GameTables::Get().LevelMap.count(1));
  EXPECT_LE(GameTables::Get().LevelMap[1].Exp, toLevelFour)
      << "four slots can hold 4, 3, 2 and 1 before the fifth slot comes";

  // Every level row a runner reads holds valid numbers, and later levels earn more.
  double last = 0;
  for (int level = 1; level <= 50; ++level) {
    const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(level));
    // Units counts powers of 1000, so 1.5 with Units 1 is 1500. Missing fields cannot pass: no
    // ProfitSec makes the product negative, and no Units makes the power underflow to 0.
    const double profit = CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", -1) *
                          std::pow(1000.0, CarGlobalKeyValue::GetIntDataByKey(row, "Units", -1000));
    // last starts at 0, so level 1 must earn something and each later level strictly more than the
    // one before.
    EXPECT_GT(profit, last) << level;
    EXPECT_GT(CarGlobalKeyValue::GetFloatDataByKey(row, "CircleTime", -1), 0) << level;
    EXPECT_GT(CarGlobalKeyValue::GetIntDataByKey(row, "MergeExp", -1), 0) << level;
    last = profit;
  }

  // Both daily quests exist and ask for something.
  int daily = 0;
  for (const ModelTask& task : SavedRecords::Get().taskInfoList)
    if (task.TaskId == "1900" || task.TaskId == "1901") {
      ++daily;
      EXPECT_GT(task.NeedAchieveNum, 0) << task.TaskId;
    }
  EXPECT_EQ(daily, 2);

  // With no equipment owned, the first level of each upgrade line is the one to buy.
  int buyable = 0;
  // The comparison adds 1 for each entry in state 0, so 2 means one entry for each of two upgrade
  // lines.
  for (const ModelBuff& buff : SavedRecords::Get().buffInfoList) buyable += buff.BuffState == 0;
  EXPECT_EQ(buyable, 2);
  EXPECT_TRUE(GameTables::Get().hasBuffType1);
}

TEST_F(ShippedTables, ErasCoverEveryLevelAndTheMistChainRunsThroughThem) {
  using D = DataManager;
  D::InitXmlData();
  ASSERT_EQ(GameTables::Get().EraMap.size(), 4u);
  // An ASSERT, so that the at() calls below cannot throw for a level without an era.
  for (int level = 1; level <= 50; ++level) ASSERT_EQ(GameTables::Get().LevelEraMap.count(level), 1u) << level;
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(1).Id, 1);
  EXPECT_EQ(GameTables::Get().LevelEraMap.at(50).Id, 4);
  EXPECT_EQ(D::EraLimitedLevel(), GameTables::Get().EraMap.at(1).ToLevel);
  EXPECT_EQ(D::MistBonus(), 0.0f);

  // From mist 100 the chain passes each era's first mist in turn and ends at -1.
  int id = 100, era = 1, steps = 0;
  float bonus = 0;
  // The step limit ends the loop if the chain runs in a circle. With N mists a full chain makes N
  // steps and stops on -1 before steps is raised again, so steps == N at the end; a chain that
  // leaves out a mist ends with fewer.
  while (id != -1 && steps++ <= static_cast<int>(GameTables::Get().MistMap.size())) {
    auto it = GameTables::Get().MistMap.find(id);
    ASSERT_NE(it, GameTables::Get().MistMap.end()) << id;
    // On a change of era, the new one must be the next and its first id a round hundred: leaving
    // era 1 means arriving at id 200. era is updated after both checks, which need the old value.
    if (it->second.Era != era) {
      EXPECT_EQ(it->second.Era, era + 1) << id;
      EXPECT_EQ(id, (era + 1) * 100);
      era = it->second.Era;
    }
    EXPECT_GT(it->second.Bonus, bonus) << id;
    bonus = it->second.Bonus;
    id = it->second.NextId;
  }
  EXPECT_EQ(id, -1);
  EXPECT_EQ(era, 4);
  EXPECT_EQ(static_cast<size_t>(steps), GameTables::Get().MistMap.size());
}

TEST_F(ShippedTables, OldSaveInTheSecondEraGetsEveryFirstEraMist) {
  using D = DataManager;
  const int level = 12;
  // Written before InitXmlData, so start-up meets a save with level 12 and no mist recorded. Level
  // 12 lies in era 2, and the loader has to fill in the mists of era 1.
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", level);
  D::InitXmlData();
  EXPECT_EQ(D::CurEra(), 2);
  const MistConfig& last = GameTables::Get().MistMap.at(D::CurMistId());
  EXPECT_EQ(last.Era, 1);
  // NextId 200 is the first mist of era 2, so the player stands at the very end of era 1's part of
  // the chain.
  EXPECT_EQ(last.NextId, 200);
  EXPECT_GT(D::MistBonus(), 0.0f);
}

TEST_F(ShippedTables, GiftBoxesAndPrizesDrawFromTheTables) {
  using D = DataManager;
  D::InitXmlData();
  // A fixed seed makes the 2000 draws (50 levels, 2 types, 20 each) the same on each run.
  engine::Random::Seed(7);
  for (int top = 1; top <= 50; ++top)
    for (int type : {0, 1})
      for (int draw = 0; draw < 20; ++draw) {
        const int level = D::GetBuildBoxLv(type, top);
        ASSERT_GE(level, 1) << top;
        // A box never gives more than the player's top level, so with top 1 the answer has to be
        // 1.
        ASSERT_LE(level, top) << top;
      }

  float sum = 0;
  for (const BubbleReward& reward : GameTables::Get().BubbleRewards) sum += reward.Probability;
  // The tolerance allows for rounding as the floats are added up.
  EXPECT_NEAR(sum, 1.0f, 1e-5f);
  EXPECT_EQ(CarGlobalKeyValue::GetXmlData(D::DialInfoXML).size(), 6u);
  EXPECT_FALSE(CarGlobalKeyValue::GetXmlData(D::OfflineInfoXML).empty());
  D::InitGemInfo();
  EXPECT_EQ(GameTables::Get().GemConfigList.size(), 6u);
  EXPECT_EQ(UnitSuffixes::Get(0), "");
  EXPECT_EQ(UnitSuffixes::Get(1), "K");
}

}  // namespace
}  // namespace game::test
