/*
 * Tests how reward bubbles are scheduled, shown and cleared. ProduceBubble draws a factor and one
 * countdown from the BubbleRewards table, the bubbles become visible when that time has passed,
 * and ClearBubbles hides them and resets the factors. The tests replace the table after the scene
 * has started and before calling ProduceBubble, since the draw reads it at that moment.
 */
#include <set>

#include "../MainSceneFixture.h"
#include "engine/Random.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"

namespace game::test {
namespace {


class RewardBubblesTest : public MainSceneFixture {
 protected:
  // Bubble spots of our own when the planet model brings none.
  void GiveSpots() {
    // Only missing spots are filled in, and they start hidden because a bubble is visible only
    // once its countdown is over.
    for (auto& b : Game().Bubbles)
      if (!b.Go) {
        b.Go = MainScene().root()->AddChild("BubbleSpot");
        b.Go->SetActive(false);
      }
  }
  // A table of one row, so the drawn interval is known.
  static void OneRow(float factor, int minS, int maxS) {
    GameTables::Get().BubbleRewards = {{1, factor, 1.0f, minS, maxS}};
  }
};

// The upper bound is exclusive, so 40 to 60 draws 40 to 59. Below build level 3 this is doubled,
// giving even numbers from 80 to 118.
TEST_F(RewardBubblesTest, BeginnersWaitTwiceAsLongAndAllBubblesShareOneCountdown) {
  StartMainScene();
  GiveSpots();
  ASSERT_GE(Game().Bubbles.size(), 2u);
  PlayerProgress::Get().getMaxBuildLv = 2;
  OneRow(2.0f, 40, 60);
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    Game().ProduceBubble(false);
    const int c = Game().Bubbles[0].Countdown;
    for (const auto& b : Game().Bubbles) {
      EXPECT_EQ(b.Countdown, c);
      EXPECT_FLOAT_EQ(b.Factor, 2.0f);
    }
    EXPECT_GE(c, 80);
    EXPECT_LE(c, 118);
    EXPECT_EQ(c % 2, 0);
    seen.insert(c);
  }
  // Forty draws from 20 possible values should give well over five different ones; a constant
  // countdown would fail.
  EXPECT_GT(seen.size(), 5u);

  PlayerProgress::Get().getMaxBuildLv = 3;
  for (int i = 0; i < 40; ++i) {
    Game().ProduceBubble(false);
    EXPECT_GE(Game().Bubbles[0].Countdown, 40);
    EXPECT_LT(Game().Bubbles[0].Countdown, 60);
  }
}

TEST_F(RewardBubblesTest, SameSeedSchedulesTheSameCountdowns) {
  StartMainScene();
  PlayerProgress::Get().getMaxBuildLv = 5;
  // Each call seeds the generator anew, so both lists start from the same state. The first bubble
  // is enough, as all share one countdown.
  auto draw = [&] {
    engine::Random::Seed(kSeed);
    std::vector<int> out;
    for (int i = 0; i < 10; ++i) {
      Game().ProduceBubble(false);
      out.push_back(Game().Bubbles[0].Countdown);
    }
    return out;
  };
  EXPECT_EQ(draw(), draw());
}

TEST_F(RewardBubblesTest, BubblesAppearWhenTheirCountdownHasPassedAndClearingHidesThem) {
  StartMainScene();
  GiveSpots();
  PlayerProgress::Get().getMaxBuildLv = 5;
  // With the exclusive upper bound, 10 to 11 can only give 10 seconds: still hidden at 9.5,
  // visible at 10.5.
  OneRow(1.5f, 10, 11);
  Game().ProduceBubble(false);
  EXPECT_FLOAT_EQ(Game().GetTotalBubblesFactor(), 0.0f);
  Wait(9.5f);
  for (const auto& b : Game().Bubbles) EXPECT_FALSE(b.Go->activeSelf());
  Wait(1);
  for (const auto& b : Game().Bubbles) EXPECT_TRUE(b.Go->activeSelf());
  // Hidden bubbles add nothing to the total, though their factor is already set; with four visible
  // it would be 4 * 1.5 = 6.
  EXPECT_FLOAT_EQ(Game().GetTotalBubblesFactor(), 1.5f * Game().Bubbles.size());

  Game().ClearBubbles(true);
  for (const auto& b : Game().Bubbles) {
    EXPECT_FALSE(b.Go->activeSelf());
    EXPECT_FLOAT_EQ(b.Factor, 0.0f);
  }
  EXPECT_FLOAT_EQ(Game().GetTotalBubblesFactor(), 0.0f);
  EXPECT_FLOAT_EQ(Game().bubbles._bubbleElapsed, 0.0f);
}

TEST_F(RewardBubblesTest, AClaimSendsEachVisibleBubbleEffectToTheCoinCounterAndHidesIt) {
  StartMainScene();
  GiveSpots();
  PlayerProgress::Get().getMaxBuildLv = 5;
  OneRow(1.0f, 1, 2);
  Game().ProduceBubble(false);
  Wait(1.5f);
  Game().ClearBubbles(true);
  for (const auto& b : Game().Bubbles) EXPECT_TRUE(b.Effect->activeSelf());
  // The effect outlives its bubble: it is still active 0.6 seconds after the claim and gone by
  // 1.0.
  Wait(0.6f);
  for (const auto& b : Game().Bubbles) EXPECT_TRUE(b.Effect->activeSelf());
  Wait(0.4f);
  for (const auto& b : Game().Bubbles) EXPECT_FALSE(b.Effect->activeSelf());
}

TEST_F(RewardBubblesTest, BubblesStandStillWhileTheBubbleWindowIsOpen) {
  StartMainScene();
  GiveSpots();
  engine::Node* window = Find("BubbleView");
  ASSERT_NE(window, nullptr);
  PlayerProgress::Get().getMaxBuildLv = 5;
  OneRow(1.0f, 10, 11);
  Game().ProduceBubble(false);
  window->SetActive(true);
  // Fifteen seconds would be enough for the 10-second countdown, but no time counts while the
  // window is active. Afterwards the full countdown still has to pass.
  Wait(15);
  EXPECT_FLOAT_EQ(Game().bubbles._bubbleElapsed, 0.0f);
  for (const auto& b : Game().Bubbles) EXPECT_FALSE(b.Go->activeSelf());
  window->SetActive(false);
  Wait(10.5f);
  for (const auto& b : Game().Bubbles) EXPECT_TRUE(b.Go->activeSelf());
}

// Without a row to draw from, no countdown may start, so the elapsed time stays at zero.
TEST_F(RewardBubblesTest, AnEmptyTableSchedulesNothing) {
  StartMainScene();
  GiveSpots();
  GameTables::Get().BubbleRewards.clear();
  Game().ProduceBubble(false);
  EXPECT_FALSE(Game().bubbles._showBubbles);
  Wait(5);
  EXPECT_FLOAT_EQ(Game().bubbles._bubbleElapsed, 0.0f);
}

}  // namespace
}  // namespace game::test
