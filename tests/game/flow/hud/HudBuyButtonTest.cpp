/*
 * Exercises the HUD's buy button as a coin purchase and as a free offer paid for by watching an
 * ad. Tests set the table row, saved record and progress first and then call InitShowBuild, which
 * recomputes what the button shows. Presses go through the driver, and the results are read from
 * the purse, the purchase count, the ad flag and the board. Levels count from 1 but the lists from
 * 0, so level 4 is index 3.
 */
#include <cmath>

#include "HudFixture.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "platform/AdNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"

namespace game::test {
namespace {

class HudBuyButtonTest : public HudFixture {
 protected:
  // Level 1 costs (100, 1) and grows by 1.2 per coin purchase.
  void PriceLevelOne() {
    // A failed ASSERT in this helper returns from the helper alone; the calling test carries on.
    ASSERT_FALSE(GameTables::Get().buildConfigList.empty());
    ASSERT_FALSE(SavedRecords::Get().buildInfoList.empty());
    FieldMap& row = GameTables::Get().buildConfigList[0];
    row["Price"] = "100";
    row["PriceUnit"] = "1";
    row["PriceX"] = "1.2";
    PlayerProgress::Get().showBuildBuyLv = 1;
  }
};

TEST_F(HudBuyButtonTest, TheFirstPurchaseIgnoresTheDiscountAndLaterOnesGrow) {
  PriceLevelOne();
  // The price is 100 x 1.2^BuyNum x (1 - discount), except that BuyNum 0 costs the full 100 at any
  // discount. After three purchases with 0.1 off it is 100 x 1.728 x 0.9 = 155.52.
  const struct { int buyNum; float discount; double expected; } cases[] = {
      {0, 0.0f, 100}, {0, 0.5f, 100}, {1, 0.0f, 120}, {1, 0.5f, 60}, {3, 0.1f, 100 * 1.728 * 0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "BuyNum " << c.buyNum << " discount " << c.discount);
    SavedRecords::Get().buildInfoList[0].BuyNum = c.buyNum;
    BoostState::Get().buffCutPrice = c.discount;
    Hud().InitShowBuild();
    EXPECT_EQ(Hud().buyButton.showPriceBigNumber.units, 1);
    EXPECT_NEAR(Hud().buyButton.showPriceBigNumber.number, c.expected, 1e-4);
    EXPECT_EQ(Hud().buyButton.showBuildPriceText->text(), Hud().buyButton.showPriceBigNumber.ToString());
  }
}

TEST_F(HudBuyButtonTest, AnUnsetOfferFollowsTheTableAndIsSaved) {
  // Zero means that no level has been chosen yet, so InitShowBuild must pick one from the table
  // and save it.
  PlayerProgress::Get().showBuildBuyLv = 0;
  Hud().InitShowBuild();
  EXPECT_EQ(PlayerProgress::Get().showBuildBuyLv, 1);  // "ShowLv" of the fixture rows
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv"), 1);
  ASSERT_NE(Hud().buyButton.showBuildModel, nullptr);
  // Compares addresses: the button must refer to the saved record itself, so that a purchase
  // raises the count that gets saved.
  EXPECT_EQ(Hud().buyButton.showBuildModel, &SavedRecords::Get().buildInfoList[0]);
}

TEST_F(HudBuyButtonTest, PressingBuyPaysThePriceAndRaisesTheNextOne) {
  PriceLevelOne();
  BoostState::Get().buffCutPrice = 0.5f;
  SavedRecords::Get().buildInfoList[0].BuyNum = 0;
  Hud().InitShowBuild();
  Hud().UpdateCoin("+", BigNumber(1, 2));  // ten times the price
  Run("press mainShopBuyBtn");
  Frames(2);
  // 1,000,000 - 100,000 leaves 900,000, which is 900 at units 1. Had the half-price discount
  // applied to this first purchase, 950 would remain.
  EXPECT_NEAR(Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units - 1), 900, 1e-6);
  EXPECT_EQ(SavedRecords::Get().buildInfoList[0].BuyNum, 1);
  EXPECT_NEAR(Hud().buyButton.showPriceBigNumber.number, 60, 1e-4);  // 100 x 1.2 x (1 - 0.5)
}

TEST_F(HudBuyButtonTest, WithoutEnoughCoinsTheWarningShowsForTwoSeconds) {
  PriceLevelOne();
  // The fixture empties the wallets, so even the first price can't be met.
  Hud().InitShowBuild();
  Run("press mainShopBuyBtn");
  ASSERT_TRUE(Hud().Warning->activeSelf());
  EXPECT_EQ(Hud().Warning->GetChild(0)->GetComponent<engine::Text>()->text(), CanvasManager::LocalText("NoMoreCoin"));
  // 1.8 s and then 2.2 s in total bracket the two-second display.
  Wait(1.8f);
  EXPECT_TRUE(Hud().Warning->activeSelf());
  Wait(0.4f);
  EXPECT_FALSE(Hud().Warning->activeSelf());
}

TEST_F(HudBuyButtonTest, TheFreeOfferTurnsTheButtonIntoAnAdvertisementAndPaysOnCompletion) {
  // At highest level 5 the free-build table offers level 4.
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  // The highest level picks the FreeBuild5 row, whose level 4 equals the level on the button. With
  // isFree at 0 the same set-up must still sell for coins, which shows that the flag is needed as
  // well.
  PlayerProgress::Get().getMaxBuildLv = 5;
  PlayerProgress::Get().showBuildBuyLv = 4;
  PlayerProgress::Get().isFree = 0;
  Hud().InitShowBuild();
  EXPECT_FALSE(Hud().buyButton.isShowBuildAd);

  PlayerProgress::Get().isFree = 1;
  Hud().InitShowBuild();
  ASSERT_TRUE(Hud().buyButton.isShowBuildAd);
  EXPECT_FALSE(Hud().buyButton.showBuildPriceText->node()->activeSelf());
  EXPECT_TRUE(Hud().buyButton.showBuildIconAd->activeSelf());
  EXPECT_EQ(Hud().buyButton.mainShopBuyBtn->GetComponent<engine::Image>()->sprite, Hud().buyButton.showBuildBtnImageAd);

  // Taken before the ad so that the free animal can be shown to leave the count, and with it the
  // coin price, alone.
  const int boughtBefore = SavedRecords::Get().buildInfoList[3].BuyNum;
  Run("ad ready on");
  Run("press mainShopBuyBtn");
  Frames(2);
  EXPECT_TRUE(GameFlags::isAd);
  Run("ad complete");
  Frames(2);
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_EQ(PlayerProgress::Get().isFree, 0);
  EXPECT_FALSE(Hud().buyButton.isShowBuildAd);  // the used offer leaves the button
  EXPECT_EQ(SavedRecords::Get().buildInfoList[3].BuyNum, boughtBefore);  // a free animal does not raise the price
  // The animal may land in any free slot, so the saved blocks are searched for its level instead
  // of checking a fixed position.
  bool placed = false;
  for (const auto& b : ManagerBlock::GetBlockXmlData()) placed = placed || b.BuildLv == 4;
  EXPECT_TRUE(placed);
}

TEST_F(HudBuyButtonTest, ADeclinedFreeOfferLetsTheButtonSellForCoinsAgain) {
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  PlayerProgress::Get().getMaxBuildLv = 5;
  PlayerProgress::Get().showBuildBuyLv = 4;
  PlayerProgress::Get().isFree = 1;
  Hud().InitShowBuild();
  ASSERT_TRUE(Hud().buyButton.isShowBuildAd);
  Run("ad ready on");
  Run("press mainShopBuyBtn");
  Frames(2);
  ASSERT_TRUE(GameFlags::isAd);
  Run("ad skip");
  Frames(2);
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_FALSE(Hud().buyButton.isShowBuildAd) << "a player who watches no videos must still be able to buy";
  EXPECT_TRUE(Hud().buyButton.showBuildPriceText->node()->activeSelf());
  // Fills the empty purse far beyond the price of level 4, so that the next press tests the button
  // and not the balance.
  Hud().UpdateCoin("+", BigNumber(999.0, 5));
  const int bought = SavedRecords::Get().buildInfoList[3].BuyNum;
  Run("press mainShopBuyBtn");
  Frames(2);
  // A rise by one shows that the press went through as a coin purchase, since a free animal leaves
  // this count unchanged.
  EXPECT_EQ(SavedRecords::Get().buildInfoList[3].BuyNum, bought + 1);
}

TEST_F(HudBuyButtonTest, WithAFullBoardTheFreeOfferSaysWhyInsteadOfShowingAVideoThatPaysNothing) {
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  PlayerProgress::Get().getMaxBuildLv = 5;
  PlayerProgress::Get().showBuildBuyLv = 4;
  PlayerProgress::Get().isFree = 1;
  Hud().InitShowBuild();
  ASSERT_TRUE(Hud().buyButton.isShowBuildAd);
  BlocksManager& board = *BlocksManager::Instance();
  // Puts a level 1 animal in each empty slot and skips occupied ones, so nothing already on the
  // board is replaced.
  for (int i = 0; i < static_cast<int>(board.Blocks.size()); ++i)
    if (!board.Blocks[i]->IsOccupied()) board.CreateBuilding(board.Blocks[i], i, 1);
  ASSERT_FALSE(board.HasFreeSlot());

  // An ad is made available on purpose: if none were ready, the missing video would prove nothing
  // about the full board.
  Run("ad ready on");
  Run("press mainShopBuyBtn");
  Frames(2);
  EXPECT_FALSE(GameFlags::isAd) << "no video for a reward that cannot land";
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  EXPECT_EQ(PlayerProgress::Get().isFree, 1) << "the offer stays for when a slot is free";
  ASSERT_TRUE(Hud().Warning->activeSelf());
  EXPECT_EQ(Hud().Warning->GetComponentInChildren<engine::Text>()->text(), CanvasManager::LocalText("WarningNoMoreBlock"));
}

}  // namespace
}  // namespace game::test
