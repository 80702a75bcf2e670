// The runner challenge's arithmetic and the reading of its saved keys.
#include <cmath>
#include <limits>

#include "../../state/StateTestEnv.h"
#include "engine/PreferenceStore.h"
#include "game/challenges/runner/RunnerRules.h"
#include "game/challenges/runner/RunnerSave.h"

namespace game::runner::test {
namespace {

TEST(RunnerRules, TargetFollowsBothCurvesAndTheirSeam) {
  struct Case {
    int level;
    int64_t target;
  };
  // Levels 20 and 21 sit either side of the change of curve; 0 and below play as level 1.
  for (const Case& c :
       {Case{1, 3000}, Case{2, 3300}, Case{20, 25800}, Case{21, 27603}, Case{30, 42521}, Case{0, 3000}, Case{-7, 3000}})
    EXPECT_EQ(RunnerRules::Target(c.level), c.target) << "level " << c.level;
  // The highest level a save can hold still gives a target that a float total can be compared with.
  const int64_t top = RunnerRules::Target(std::numeric_limits<int>::max());
  EXPECT_EQ(top, RunnerRules::Target(RunnerRules::kMaxLevel));
  EXPECT_GT(top, RunnerRules::Target(RunnerRules::kMaxLevel - 1));
  EXPECT_LT(top, int64_t{1} << 40);
}

TEST(RunnerRules, SetUpFromPlayerLevelTopAnimalAndUpgrades) {
  const RunnerSetUp saved;
  // Player level 3 and top animal 5, before any upgrade.
  RunnerSetUp s = RunnerRules::SetUp(3, 5, 0, 0, saved);
  EXPECT_EQ(s.animals, 5);
  EXPECT_EQ(s.length, 300);
  EXPECT_EQ(s.noofanimals, 56);
  EXPECT_EQ(s.noAnimals, 5);
  EXPECT_FALSE(s.sizeMaxed);
  // Two size upgrades and one distance upgrade.
  s = RunnerRules::SetUp(3, 5, 2, 1, saved);
  EXPECT_EQ(s.animals, 7);
  EXPECT_EQ(s.length, 340);
  EXPECT_EQ(s.noofanimals, 56 + 12 + 6);
  // Without a player level or a top animal, the saved figures stand.
  const RunnerSetUp stored{9, 500, 40, 9, false};
  s = RunnerRules::SetUp(0, 0, 0, 0, stored);
  EXPECT_EQ(s.animals, 9);
  EXPECT_EQ(s.length, 500);
  EXPECT_EQ(s.noofanimals, 40);
}

TEST(RunnerRules, CatchesStopAtTheCapAndTheSizeOfferWithThem) {
  struct Case {
    int lv, sizecount, noAnimals;
    bool maxed;
  };
  for (const Case& c :
       {Case{97, 0, 99, false}, Case{98, 0, 100, true}, Case{90, 30, 100, true}, Case{1, 0, 3, false}}) {
    const RunnerSetUp s = RunnerRules::SetUp(c.lv, 1, c.sizecount, 0, RunnerSetUp{});
    EXPECT_EQ(s.noAnimals, c.noAnimals) << "lv " << c.lv << " size " << c.sizecount;
    EXPECT_EQ(s.sizeMaxed, c.maxed) << "lv " << c.lv << " size " << c.sizecount;
  }
}

TEST(RunnerRules, LongLivedProgressStaysWithinTheRunsBounds) {
  const RunnerSetUp s = RunnerRules::SetUp(1000, 50, 1 << 30, 1 << 30, RunnerSetUp{});
  EXPECT_EQ(s.length, RunnerRules::kMaxLength);
  EXPECT_EQ(s.noofanimals, RunnerRules::kMaxSpawned);
  EXPECT_EQ(s.noAnimals, RunnerRules::kMaxCatches);
  // The longest run: 50 distance upgrades on the top animal.
  EXPECT_EQ(RunnerRules::SetUp(1, 50, 0, 50, RunnerSetUp{}).length, RunnerRules::kMaxLength);
}

TEST(RunnerRules, RewardAndSpeedsGrowWithTheTopAnimal) {
  struct Case {
    int top, reward;
  };
  for (const Case& c : {Case{1, 2}, Case{10, 2}, Case{19, 2}, Case{20, 3}, Case{50, 6}})
    EXPECT_EQ(RunnerRules::Reward(c.top), c.reward) << "top animal " << c.top;
  EXPECT_EQ(RunnerRules::OutSpeed(8, 9), 40.0f);
  EXPECT_EQ(RunnerRules::OutSpeed(8, 10), 48.0f);
  EXPECT_EQ(RunnerRules::FullSpeed(8, 25), 40.0f);
  EXPECT_EQ(RunnerRules::Platforms(3, 140), 5);
}

class RunnerSaveTest : public game::test::StateTestEnv {};

TEST_F(RunnerSaveTest, BadSavedFiguresLoadClamped) {
  using engine::PlayerPrefs;
  PlayerPrefs::SetInt("level", -4);
  PlayerPrefs::SetInt("length", 0);
  PlayerPrefs::SetInt("animals", -2);
  PlayerPrefs::SetInt("noofanimals", 2000000000);
  PlayerPrefs::SetInt("lengthcount", -1);
  PlayerPrefs::SetInt("sizecount", 1 << 30);
  PlayerPrefs::SetFloat("multiple", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetFloat("value", -50.0f);
  EXPECT_EQ(RunnerSave::Level(), 1);
  const RunnerSetUp s = RunnerSave::Saved();
  EXPECT_EQ(s.length, RunnerRules::kMinLength);
  EXPECT_EQ(s.animals, 1);
  EXPECT_EQ(s.noofanimals, RunnerRules::kMaxSpawned);
  EXPECT_EQ(RunnerSave::LengthCount(), 0);
  EXPECT_EQ(RunnerSave::SizeCount(), RunnerRules::kMaxUpgrades);
  EXPECT_EQ(RunnerSave::Multiple(), 1.0f);
  EXPECT_EQ(RunnerSave::CarriedValue(), 0.0f);

  PlayerPrefs::SetInt("level", 2000000000);
  PlayerPrefs::SetInt("length", 1 << 30);
  PlayerPrefs::SetFloat("multiple", 1e30f);
  EXPECT_EQ(RunnerSave::Level(), RunnerRules::kMaxLevel);
  EXPECT_EQ(RunnerSave::Saved().length, RunnerRules::kMaxLength);
  EXPECT_EQ(RunnerSave::Multiple(), RunnerRules::kMaxMultiple);
  PlayerPrefs::SetFloat("multiple", -3.0f);
  EXPECT_EQ(RunnerSave::Multiple(), 1.0f);
}

TEST_F(RunnerSaveTest, EntriesThatAreNotNumbersReadAsTheirDefaults) {
  using engine::PlayerPrefs;
  for (const char* key : {"level", "length", "animals", "noofanimals", "multiple"}) PlayerPrefs::SetString(key, "lots");
  EXPECT_EQ(RunnerSave::Level(), 1);
  const RunnerSetUp s = RunnerSave::Saved();
  EXPECT_EQ(s.length, 140);
  EXPECT_EQ(s.animals, 3);
  EXPECT_EQ(s.noofanimals, 0);
  EXPECT_EQ(RunnerSave::Multiple(), 1.0f);
}

TEST_F(RunnerSaveTest, AnimalRowsComeByTheirNamesNotTheirOrder) {
  // The fixture table lists "Animal2" first.
  const auto rows = RunnerSave::AnimalRows(4);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].value, 10);
  EXPECT_EQ(rows[2].value, 30);
  EXPECT_EQ(rows[2].min, 20);
  EXPECT_EQ(rows[2].max, 60);
  // A row the table lacks is worth nothing and lies at home.
  EXPECT_EQ(rows[3].value, 0);
  EXPECT_EQ(rows[3].max, 0);
}

}  // namespace
}  // namespace game::runner::test
