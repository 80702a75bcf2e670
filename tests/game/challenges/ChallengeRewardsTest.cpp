/*
 * Checks that challenge winnings stored in the preferences reach the wallets exactly once. Each
 * payout is called again after it has paid, and the second call must add nothing.
 */
#include "game/challenges/ChallengeRewards.h"

#include "../state/StateTestEnv.h"
#include "engine/PreferenceStore.h"

namespace game::test {
namespace {

class ChallengeRewardsTest : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    // Starts from zero, so the final wallet equals the reward alone.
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
  // The default of -1 tells a stored 0 from a missing key: the amount is zeroed, not deleted.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("key_captureCoin", -1), 0.0f);
}

TEST_F(ChallengeRewardsTest, ChickenDiamondsWaitForAWin) {
  engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", 5.0f);
  DataManager::ChallengeRewardRatio = 2;
  // Without a win the stored 5 and the ratio must both survive, because the later call still pays
  // 5 x 2 = 10. That payout then clears the win and puts the ratio back to 1.
  ChallengeRewards::PayChickenWinnings();
  EXPECT_DOUBLE_EQ(DataManager::diamond.number, 0) << "paid without a win";
  DataManager::isChallengeWin = true;
  ChallengeRewards::PayChickenWinnings();
  ChallengeRewards::PayChickenWinnings();
  EXPECT_DOUBLE_EQ(DataManager::diamond.number, 10);
  EXPECT_FALSE(DataManager::isChallengeWin);
  EXPECT_EQ(DataManager::ChallengeRewardRatio, 1);
}

}  // namespace
}  // namespace game::test
