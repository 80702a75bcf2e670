#include "game/challenges/ChallengeRewards.h"

#include "../state/StateTestEnv.h"
#include "engine/PreferenceStore.h"

#include <limits>

namespace game::test {
namespace {

class ChallengeRewardsTest : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    DataManager::coins = DataManager::diamond = DataManager::incomeAll = BigNumber(0, 0);
  }
};

TEST_F(ChallengeRewardsTest, CaptureCoinsArePaidOnceWithNoHud) {
  engine::PlayerPrefs::SetFloat("key_captureCoin", 2.5f);
  engine::PlayerPrefs::SetInt("key_captureUnit", 2);
  ChallengeRewards::PayCaptureCoins();
  ChallengeRewards::PayCaptureCoins();
  EXPECT_DOUBLE_EQ(DataManager::coins.number, 2.5);
  EXPECT_EQ(DataManager::coins.units, 2);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("key_captureCoin", -1), 0.0f);
}

// The saved diamonds are the win: a process that never saw the win (killed before the main scene
// came back) pays them with the ratio saved beside them, once.
TEST_F(ChallengeRewardsTest, ChickenDiamondsArePaidOnceWithTheirRatio) {
  struct Case {
    const char* what;
    bool winInThisProcess;
    int memoryRatio, savedRatio;
    double paid;
  } cases[] = {
      {"won in this run", true, 4, 1, 20},
      {"won before a restart", false, 1, 1, 5},
      {"won before a restart, then the x4 ad", false, 1, 4, 20},
      {"a saved ratio out of range", false, 1, 99, 20},
  };
  for (const Case& c : cases) {
    DataManager::diamond = BigNumber(0, 0);
    engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", 5.0f);
    engine::PlayerPrefs::SetInt("ChickenRewardRatio", c.savedRatio);
    DataManager::isChallengeWin = c.winInThisProcess;
    DataManager::ChallengeRewardRatio = c.memoryRatio;
    ChallengeRewards::PayChickenWinnings();
    ChallengeRewards::PayChickenWinnings();
    EXPECT_DOUBLE_EQ(DataManager::diamond.number, c.paid) << c.what;
    EXPECT_FALSE(DataManager::isChallengeWin) << c.what;
    EXPECT_EQ(DataManager::ChallengeRewardRatio, 1) << c.what;
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", -1), 0.0f) << c.what;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChickenRewardRatio", -1), 1) << c.what;
  }
}

TEST_F(ChallengeRewardsTest, ChickenDiamondsThatAreNotAPositiveNumberPayNothing) {
  for (const float bad : {-3.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", bad);
    DataManager::isChallengeWin = true;
    ChallengeRewards::PayChickenWinnings();
    EXPECT_DOUBLE_EQ(DataManager::diamond.number, 0) << bad;
    EXPECT_FALSE(DataManager::isChallengeWin) << bad;
  }
  engine::PlayerPrefs::SetString("ChickenRewarddiamond", "lots");
  ChallengeRewards::PayChickenWinnings();
  EXPECT_DOUBLE_EQ(DataManager::diamond.number, 0) << "text";
}

}  // namespace
}  // namespace game::test
