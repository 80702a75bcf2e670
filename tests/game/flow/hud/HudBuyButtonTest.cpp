/*
 * Drives the HUD's buy button from its offer to the purchase, both when it sells for coins and
 * when it offers a free animal for an advertisement. The tests set the static DataManager fields
 * behind the offer (level, price row, purchase count, discount, free-offer flag) and then call
 * InitShowBuild, which turns them into the price or the advertisement look. Button presses and
 * advertisement results go in through Run. The checks then read the wallet, the purchase count,
 * the flags and the board.
 */
#include <cmath>

#include "HudFixture.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "platform/AdNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerBlock.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"

namespace game::test {
namespace {

// Adds a price row with known numbers to the HUD fixture, so the expected prices can be worked out
// by hand.
class HudBuyButtonTest : public HudFixture {
 protected:
  // Level 1 costs (100, 1) and grows by 1.2 per coin purchase.
  void PriceLevelOne() {
    // Index 0 is level 1 in both lists, so each needs at least one row before the tests touch it.
    ASSERT_FALSE(DataManager::buildConfigList.empty());
    ASSERT_FALSE(DataManager::buildInfoList.empty());
    FieldMap& row = DataManager::buildConfigList[0];
    row["Price"] = "100";
    row["PriceUnit"] = "1";
    row["PriceX"] = "1.2";
    // Level 0 counts as an unset offer that InitShowBuild fills in from the table, so the level is
    // fixed here.
    DataManager::showBuildBuyLv = 1;
  }
};

TEST_F(HudBuyButtonTest, TheFirstPurchaseIgnoresTheDiscountAndLaterOnesGrow) {
  PriceLevelOne();
  // Growth compounds per purchase and the discount multiplies the result: three purchases at 10%
  // off give 100 x 1.2^3 x 0.9 = 155.52. With no purchase yet, even a discount of 0.5 leaves the
  // price at 100.
  const struct { int buyNum; float discount; double expected; } cases[] = {
      {0, 0.0f, 100}, {0, 0.5f, 100}, {1, 0.0f, 120}, {1, 0.5f, 60}, {3, 0.1f, 100 * 1.728 * 0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "BuyNum " << c.buyNum << " discount " << c.discount);
    DataManager::buildInfoList[0].BuyNum = c.buyNum;
    DataManager::buffCutPrice = c.discount;
    // The price is worked out when the offer is set up, so a new count or discount needs this call
    // before the price is read.
    Hud().InitShowBuild();
    EXPECT_EQ(Hud().showPriceBigNumber.units, 1);
    EXPECT_NEAR(Hud().showPriceBigNumber.number, c.expected, 1e-4);
    EXPECT_EQ(Hud().showBuildPriceText->text(), Hud().showPriceBigNumber.ToString());
  }
}

TEST_F(HudBuyButtonTest, AnUnsetOfferFollowsTheTableAndIsSaved) {
  DataManager::showBuildBuyLv = 0;
  Hud().InitShowBuild();
  EXPECT_EQ(DataManager::showBuildBuyLv, 1);  // "ShowLv" of the fixture rows
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv"), 1);
  ASSERT_NE(Hud().showBuildModel, nullptr);
  // Comparing addresses shows that the model is the list's own entry for level 1 and not a copy.
  EXPECT_EQ(Hud().showBuildModel, &DataManager::buildInfoList[0]);
}

TEST_F(HudBuyButtonTest, PressingBuyPaysThePriceAndRaisesTheNextOne) {
  PriceLevelOne();
  DataManager::buffCutPrice = 0.5f;
  DataManager::buildInfoList[0].BuyNum = 0;
  Hud().InitShowBuild();
  // One unit step is a factor of 1000, so (1, 2) is 1000 coins. The price is still 100 because the
  // discount does not touch a first purchase.
  Hud().UpdateCoin("+", BigNumber(1, 2));  // ten times the price
  Run("press mainShopBuyBtn");
  Frames(2);
  // Scaling back to plain coins makes the check hold whether the remaining 900 is kept as (900, 1)
  // or (0.9, 2).
  EXPECT_NEAR(DataManager::coins.number * std::pow(1000.0, DataManager::coins.units - 1), 900, 1e-6);
  EXPECT_EQ(DataManager::buildInfoList[0].BuyNum, 1);
  EXPECT_NEAR(Hud().showPriceBigNumber.number, 60, 1e-4);  // 100 x 1.2 x (1 - 0.5)
}

TEST_F(HudBuyButtonTest, WithoutEnoughCoinsTheWarningShowsForTwoSeconds) {
  PriceLevelOne();
  Hud().InitShowBuild();
  // The fixture has emptied the wallet, so a price of 100 cannot be paid.
  Run("press mainShopBuyBtn");
  ASSERT_TRUE(Hud().Warning->activeSelf());
  EXPECT_EQ(Hud().Warning->GetChild(0)->GetComponent<engine::Text>()->text(), CanvasManager::LocalText("NoMoreCoin"));
  // 1.8 s is just inside the two seconds, and 1.8 + 0.4 = 2.2 s is just past them.
  Wait(1.8f);
  EXPECT_TRUE(Hud().Warning->activeSelf());
  Wait(0.4f);
  EXPECT_FALSE(Hud().Warning->activeSelf());
}

TEST_F(HudBuyButtonTest, TheFreeOfferTurnsTheButtonIntoAnAdvertisementAndPaysOnCompletion) {
  // At highest level 5 the free-build table offers level 4.
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  DataManager::getMaxBuildLv = 5;
  DataManager::showBuildBuyLv = 4;
  // The same level is set up first without the free offer, so the later change of look comes from
  // isFree alone.
  DataManager::isFree = 0;
  Hud().InitShowBuild();
  EXPECT_FALSE(Hud().isShowBuildAd);

  DataManager::isFree = 1;
  Hud().InitShowBuild();
  ASSERT_TRUE(Hud().isShowBuildAd);
  EXPECT_FALSE(Hud().showBuildPriceText->node()->activeSelf());
  EXPECT_TRUE(Hud().showBuildIconAd->activeSelf());
  EXPECT_EQ(Hud().mainShopBuyBtn->GetComponent<engine::Image>()->sprite, Hud().showBuildBtnImageAd);

  // Level 4 sits at index 3, since the list starts with level 1.
  const int boughtBefore = DataManager::buildInfoList[3].BuyNum;
  // The advertisement is made ready before the press so that the press can start it.
  Run("ad ready on");
  Run("press mainShopBuyBtn");
  Frames(2);
  EXPECT_TRUE(CarGameManager::isAd);
  Run("ad complete");
  Frames(2);
  EXPECT_FALSE(CarGameManager::isAd);
  EXPECT_EQ(DataManager::isFree, 0);
  EXPECT_FALSE(Hud().isShowBuildAd);  // the used offer leaves the button
  EXPECT_EQ(DataManager::buildInfoList[3].BuyNum, boughtBefore);  // a free animal does not raise the price
  bool placed = false;
  // The test does not depend on which slot receives the animal, so a level 4 entry anywhere in the
  // board data counts.
  for (const auto& b : ManagerBlock::GetBlockXmlData()) placed = placed || b.BuildLv == 4;
  EXPECT_TRUE(placed);
}

TEST_F(HudBuyButtonTest, ADeclinedFreeOfferLetsTheButtonSellForCoinsAgain) {
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  DataManager::getMaxBuildLv = 5;
  DataManager::showBuildBuyLv = 4;
  DataManager::isFree = 1;
  Hud().InitShowBuild();
  ASSERT_TRUE(Hud().isShowBuildAd);
  Run("ad ready on");
  Run("press mainShopBuyBtn");
  Frames(2);
  ASSERT_TRUE(CarGameManager::isAd);
  Run("ad skip");
  Frames(2);
  EXPECT_FALSE(CarGameManager::isAd);
  EXPECT_FALSE(Hud().isShowBuildAd) << "a player who watches no videos must still be able to buy";
  EXPECT_TRUE(Hud().showBuildPriceText->node()->activeSelf());
  // A very large balance keeps a lack of coins from being the reason the next press fails.
  Hud().UpdateCoin("+", BigNumber(999.0, 5));
  const int bought = DataManager::buildInfoList[3].BuyNum;
  Run("press mainShopBuyBtn");
  Frames(2);
  // A free animal leaves BuyNum alone, so a rise of exactly one shows that this press went through
  // as a coin purchase.
  EXPECT_EQ(DataManager::buildInfoList[3].BuyNum, bought + 1);
}

TEST_F(HudBuyButtonTest, WithAFullBoardTheFreeOfferSaysWhyInsteadOfShowingAVideoThatPaysNothing) {
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  DataManager::getMaxBuildLv = 5;
  DataManager::showBuildBuyLv = 4;
  DataManager::isFree = 1;
  Hud().InitShowBuild();
  ASSERT_TRUE(Hud().isShowBuildAd);
  BlocksManager& board = *BlocksManager::Instance();
  // Fills the slots that are still free with level 1 buildings and leaves occupied ones as they
  // are. The assertion below confirms that the board is really full before the press.
  for (int i = 0; i < static_cast<int>(board.Blocks.size()); ++i)
    if (!board.Blocks[i]->IsOccupied()) board.CreateBuilding(board.Blocks[i], i, 1);
  ASSERT_FALSE(board.HasFreeSlot());

  Run("ad ready on");
  Run("press mainShopBuyBtn");
  Frames(2);
  EXPECT_FALSE(CarGameManager::isAd) << "no video for a reward that cannot land";
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  EXPECT_EQ(DataManager::isFree, 1) << "the offer stays for when a slot is free";
  ASSERT_TRUE(Hud().Warning->activeSelf());
  EXPECT_EQ(Hud().Warning->GetComponentInChildren<engine::Text>()->text(), CanvasManager::LocalText("WarningNoMoreBlock"));
}

}  // namespace
}  // namespace game::test
