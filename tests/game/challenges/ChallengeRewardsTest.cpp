/*
 * Checks that winnings left in the preferences by a challenge reach the purse exactly once. The
 * tests write the saved keys and session counters themselves, call the pay function and read the
 * purse. Paying resets the saved amount to 0, which is what makes a second call harmless.
 */
#include "game/challenges/ChallengeRewards.h"

#include "../state/StateTestEnv.h"
#include "engine/PreferenceStore.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"

#include <limits>

namespace game::test {
namespace {

class ChallengeRewardsTest : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    // Starting from 0 makes the balance equal to what was paid.
    Purse::Get().coins = Purse::Get().diamond = Purse::Get().incomeAll = BigNumber(0, 0);
  }
};

TEST_F(ChallengeRewardsTest, CaptureCoinsArePaidOnceWithNoHud) {
  engine::PlayerPrefs::SetFloat("key_captureCoin", 2.5f);
  engine::PlayerPrefs::SetInt("key_captureUnit", 2);
  ChallengeRewards::PayCaptureCoins();
  // The second call finds the saved amount at 0 and must add nothing.
  ChallengeRewards::PayCaptureCoins();
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 2.5);
  EXPECT_EQ(Purse::Get().coins.units, 2);
  // The default of -1 tells a key reset to 0 from a key that is gone.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("key_captureCoin", -1), 0.0f);
}

// The saved diamonds are the win: a process that never saw the win (killed before the main scene
// came back) pays them with the ratio saved beside them, once.
TEST_F(ChallengeRewardsTest, ChickenDiamondsArePaidOnceWithTheirRatio) {
  // A win in this process uses the ratio in memory, otherwise the saved one counts. With 5
  // diamonds saved, a ratio of 4 pays 20 and a ratio of 1 pays 5. A saved 99 is held to 4, so it
  // also pays 20.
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
    // All cases run in one test, so the purse is emptied between them.
    Purse::Get().diamond = BigNumber(0, 0);
    engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", 5.0f);
    engine::PlayerPrefs::SetInt("ChickenRewardRatio", c.savedRatio);
    SessionCounters::Get().isChallengeWin = c.winInThisProcess;
    SessionCounters::Get().ChallengeRewardRatio = c.memoryRatio;
    ChallengeRewards::PayChickenWinnings();
    ChallengeRewards::PayChickenWinnings();
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, c.paid) << c.what;
    EXPECT_FALSE(SessionCounters::Get().isChallengeWin) << c.what;
    // Both ratios go back to 1, or the next win would be multiplied by an old one.
    EXPECT_EQ(SessionCounters::Get().ChallengeRewardRatio, 1) << c.what;
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", -1), 0.0f) << c.what;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChickenRewardRatio", -1), 1) << c.what;
  }
}

TEST_F(ChallengeRewardsTest, ChickenDiamondsThatAreNotAPositiveNumberPayNothing) {
  // NaN and infinity are tried too, since a single addition of either would ruin the balance. The
  // win flag is cleared even though nothing is paid.
  for (const float bad : {-3.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", bad);
    SessionCounters::Get().isChallengeWin = true;
    ChallengeRewards::PayChickenWinnings();
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 0) << bad;
    EXPECT_FALSE(SessionCounters::Get().isChallengeWin) << bad;
  }
  // Text under a key that is read as a float counts as no diamonds.
  engine::PlayerPrefs::SetString("ChickenRewarddiamond", "lots");
  ChallengeRewards::PayChickenWinnings();
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 0) << "text";
}

}  // namespace
}  // namespace game::test
