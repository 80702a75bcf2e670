/*
 * Plays the bubble window's claims against the player's coins, both free and after an ad. The
 * fixture fixes the era, the income and the ad's readiness, so each payout is an exact number.
 * Show starts an appearance with its factor, and a claim pays it out and closes the window. The
 * tests then check that an appearance pays once, that the ad's multiplier does not carry over, and
 * that the coin effect cleans up after itself.
 */
#include "../flow/hud/HudFixture.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/presentation/effects/PoolEnums.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/windows/BubbleView.h"
#include "game/windows/WindowRegistry.h"
#include "platform/AdNetwork.h"

namespace game::test {
namespace {

// The arguments are copies, so balancing them leaves the purse and the window untouched. Balancing
// first lets {1000, 2} match {1, 3}.
bool Same(BigNumber a, BigNumber b) {
  a.BalanceUnits();
  b.BalanceUnits();
  return a.units == b.units && std::abs(a.number - b.number) < 1e-6;
}

class BubbleClaimTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The free amount is income times factor times six in era 2: 2 x 3 x 6 = 36 at unit 2. An ad
    // multiplies that by eight, giving 288.
    DataManager::SetCurEra(2);
    PlayerProgress::Get().incomeSec = BigNumber(2, 2);
    // The bonus enters the payout as a factor of one plus itself, so anything but zero would shift
    // every expected amount below.
    ASSERT_FLOAT_EQ(DataManager::MistBonus(), 0);
    platform::AdNetwork::Instance().SetReadyOverride(true);
  }
  BubbleView& Bubble() { return *WindowRegistry::Instance()->View<BubbleView>("BubbleView"); }
  BigNumber Coins() { return Purse::Get().coins; }
};

TEST_F(BubbleClaimTest, EraTwoWithFactorThreePaysThirtySixFreeAndEightTimesAsMuchForAnAd) {
  Bubble().Show(3);
  EXPECT_EQ(Bubble().Gains->text(), BigNumber(36, 2).ToString());
  EXPECT_EQ(Bubble().WatchGains->text(), BigNumber(288, 2).ToString());

  Run("press BtnWatchAds");
  Run("ad complete");
  EXPECT_TRUE(Same(Coins(), {288, 2}));
  EXPECT_FALSE(Find("BubbleView")->activeSelf());

  // The next appearance pays the free amount again, not the ad's.
  Purse::Get().coins = BigNumber(0, 0);
  Bubble().Show(3);
  Run("press BtnClaim");
  EXPECT_TRUE(Same(Coins(), {36, 2}));
}

TEST_F(BubbleClaimTest, OneAppearancePaysOnce) {
  Bubble().Show(3);
  Bubble().Claim();
  Bubble().Claim();  // a second tap in the same frame, or a late ad answer
  // Raises the multiplier by hand after the payout: if the claimed state did not block the third
  // call, the coins would jump far above 36.
  Bubble()._extraFactor = 8;
  Bubble().Claim();
  EXPECT_TRUE(Same(Coins(), {36, 2}));
  EXPECT_TRUE(Bubble().claimed());
}

// A skipped ad must not use up the appearance: the ad flag is cleared, and the free claim still
// pays its 36 afterwards.
TEST_F(BubbleClaimTest, ASkippedAdPaysNothingAndLeavesTheWindowOpen) {
  Bubble().Show(3);
  Run("press BtnWatchAds");
  Run("ad skip");
  EXPECT_EQ(Coins().number, 0);
  EXPECT_TRUE(Find("BubbleView")->activeSelf());
  EXPECT_FALSE(GameFlags::isAd);
  Run("press BtnClaim");
  EXPECT_TRUE(Same(Coins(), {36, 2}));
}

TEST_F(BubbleClaimTest, AClaimFliesCoinsToTheCounterAndPulsesIt) {
  Bubble().Show(3);
  Run("press BtnClaim");
  Frames(1);
  EXPECT_NE(Hud().EffectLayer->FindDeep("BubbleClaimEffect"), nullptr);
  // Long enough for the effect's two seconds to run out and for the coins in flight to return to
  // the pool.
  Wait(2.5f);
  EXPECT_EQ(Hud().EffectLayer->FindDeep("BubbleClaimEffect"), nullptr);  // gone after two seconds
  EffectsPool* pool = EffectsPool::Instance();
  EXPECT_EQ(pool->live(PoolEnums::Fx_item_coins), 0);
  EXPECT_EQ(pool->parked(PoolEnums::Fx_item_coins), 8);  // every coin landed and came back
}

}  // namespace
}  // namespace game::test
