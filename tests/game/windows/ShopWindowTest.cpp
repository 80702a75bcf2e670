/*
 * Plays the shop window: rows sold for coins, diamonds or a watched ad, the teaser for the next
 * era, and the upgrade tab. A test sets up a board with Start, fills the purses, opens the shop
 * and buys through a named button or by calling the row's callback. The outcome is then checked in
 * places that must agree, such as the purse, the board, the saved records and the row's text. Rows
 * take their contents from global state when they are filled, so tests change that state before
 * OpenShop or refill a row with InitModelData.
 */
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/Localization.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/Wallet.h"
#include "game/windows/OtherItemView.h"

namespace game::test {
namespace {

using ShopWindowTest = WindowsFixture;

TEST_F(ShopWindowTest, CoinRowsCostTheTablePriceFirstAndGrowWithEachPurchaseLessTheDiscount) {
  Start(6);
  // With level 6 reached, coins buy levels up to 4, so the row for level 3 is an ordinary coin
  // row.
  ASSERT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 4);
  // Set before the shop opens, so the row is filled with the discount already in force. The first
  // price must still be the full table price.
  BoostState::Get().buffCutPrice = 0.1f;
  SetCoins(1e9);
  OpenShop();
  ShopItemView* row = Row(3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->payType, 0);
  EXPECT_EQ(row->priceKind(), 1);
  EXPECT_DOUBLE_EQ(Value(row->priceBigNumber), Price(3));
  EXPECT_TRUE(row->discountIcon->activeSelf());
  EXPECT_EQ(row->discountText->text(), "10%\noff");

  Run("press ShopBuy3");
  EXPECT_EQ(CountOnBoard(3), 1);
  EXPECT_NEAR(Coins(), 1e9 - Price(3), 1e-3);
  // The list starts with level 1 at index 0, so level 3 is at index 2. The other tests index it
  // the same way.
  EXPECT_EQ(SavedRecords::Get().buildInfoList[2].BuyNum, 1);
  // One purchase so far, so the growth factor applies once. The discount factor is computed in
  // float and then widened, to match the price rule's rounding.
  const double next = Price(3) * Field(3, "PriceX") * static_cast<double>(1.0f - 0.1f);
  EXPECT_NEAR(Value(row->priceBigNumber), next, next * 1e-9);
  // Dividing by 1000 and raising the unit to 1 keeps the value and writes it in thousands.
  EXPECT_EQ(row->buyBtnText->text(), BigNumber(next / 1000, 1).ToString());
}

TEST_F(ShopWindowTest, TheTwoLevelsAboveTheCoinLevelSellForDiamondsAndTheNextTwoAreGreyed) {
  Start(12);
  const int coinLv = PlayerProgress::Get().maxBuildByCoinLv;
  // Keeps all four rows within the levels already reached; a row above level 12 would be shown as
  // unknown instead.
  ASSERT_LE(coinLv + 4, 12);
  SetCoins(1e12);
  OpenShop();
  // payType 1 marks a diamond sale. Its price is read from DimondPrice, with no growth and no
  // discount.
  for (int d : {1, 2}) {
    SCOPED_TRACE(d);
    ShopItemView* row = Row(coinLv + d);
    EXPECT_EQ(row->payType, 1);
    EXPECT_EQ(row->priceKind(), 0);
    EXPECT_TRUE(row->buyBtn->interactable) << "the diamonds are checked when buying";
    EXPECT_DOUBLE_EQ(row->priceBigNumber.number, Field(coinLv + d, "DimondPrice"));
  }
  for (int d : {3, 4}) {
    ShopItemView* row = Row(coinLv + d);
    // Greyed rows, unlike the diamond rows, cannot be pressed at all, and priceKind 3 replaces the
    // price with a requirement.
    EXPECT_TRUE(row->grayImg->activeSelf());
    EXPECT_FALSE(row->buyBtn->interactable);
    EXPECT_EQ(row->priceKind(), 3);
    // The need says whose level it is: the player's, with the lock, while it is short.
    const int need = static_cast<int>(Field(coinLv + d, "UnlockNeedLv"));
    ASSERT_LT(PlayerProgress::Get().lv, need);
    EXPECT_EQ(row->buyBtnText->text(), "Player Lv. " + std::to_string(need));
    EXPECT_TRUE(row->priceImg->node()->activeSelf());
  }
  // Once the player level is there, no lock: the row says which animal level opens it.
  PlayerProgress::Get().lv = 40;
  // The row was filled while the player level was still short, so it is refilled by hand; index
  // coinLv + 2 holds level coinLv + 3.
  ShopItemView* met = Row(coinLv + 3);
  met->InitModelData(&SavedRecords::Get().buildInfoList[coinLv + 2]);
  // rfind with position 0 tests only the start of the text, so the level number after the prefix
  // is left open.
  EXPECT_EQ(met->buyBtnText->text().rfind("Animal Lv. ", 0), 0u) << met->buyBtnText->text();
  EXPECT_FALSE(met->priceImg->node()->activeSelf());
  // Level 13 is above the highest level reached, 12, so its name and picture are withheld.
  ShopItemView* locked = Row(13);
  EXPECT_EQ(locked->buildNameText->text(), "???????");
  EXPECT_TRUE(locked->questionMarkText->node()->activeSelf());
  EXPECT_FALSE(locked->icon->node()->activeSelf());

  // Too few diamonds: nothing taken, nothing placed.
  const int lv = coinLv + 1;
  // One diamond short of the price, the closest amount that must still be refused.
  Purse::Get().diamond = BigNumber(Field(lv, "DimondPrice") - 1, 0);
  Row(lv)->BuyBuildCallBack();
  EXPECT_TRUE(IsOpen("CarDiamondStoreView")) << "offered more diamonds";
  Registry().Close("CarDiamondStoreView");
  EXPECT_EQ(CountOnBoard(lv), 0);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, Field(lv, "DimondPrice") - 1);
  // Enough: the diamonds go, the animal comes, and the coin price stays where it was.
  Purse::Get().diamond = BigNumber(Field(lv, "DimondPrice") + 3, 0);
  Row(lv)->BuyBuildCallBack();
  EXPECT_EQ(CountOnBoard(lv), 1);
  // Three more than the price were set, so exactly three remain when the price is taken once.
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 3);
  // BuyNum drives the growth of the coin price, so a diamond purchase must not raise it.
  EXPECT_EQ(SavedRecords::Get().buildInfoList[lv - 1].BuyNum, 0);
  EXPECT_NEAR(Coins(), 1e12, 1);
}

// The level under each picture says whose it is, in every language, beside "Player Lv." needs.
TEST_F(ShopWindowTest, TheLevelUnderEachAnimalSaysItIsTheAnimals) {
  Start(6);
  const struct {
    const char* lang;
    const char* one;
  } langs[] = {{"en", "Animal Lv. 1"}, {"zh-CN", "动物等级 1"}, {"ja", "動物Lv. 1"}};
  OpenShop();
  for (const auto& l : langs) {
    SCOPED_TRACE(l.lang);
    Localization::ChangeLanguage(l.lang);
    ShopItemView* row = Row(1);
    ASSERT_NE(row, nullptr);
    // The text is written when the row is filled, so it has to be refilled after the language
    // changes.
    row->InitModelData(&SavedRecords::Get().buildInfoList[0]);
    EXPECT_EQ(row->Level->text(), l.one);
    ShopItemView* third = Row(3);
    third->InitModelData(&SavedRecords::Get().buildInfoList[2]);
    // Swaps the last character for "3". Replacing one byte is enough, since the digit is ASCII in
    // the Chinese and Japanese texts too.
    EXPECT_EQ(third->Level->text(), std::string(l.one).replace(std::string(l.one).size() - 1, 1, "3"));
  }
  // The language is global, so it is set back for the tests that follow.
  Localization::ChangeLanguage("en");
}

TEST_F(ShopWindowTest, TheFreeRowPlacesItsAnimalForOneWatchedAdEvenWhenTappedTwice) {
  Start(8);
  // Looks up the entry for highest level 8 and reads which level it gives away. If the field is
  // missing the default 0 fails the next assertion.
  const int freeLv = CarGlobalKeyValue::GetIntDataByKey(CarGlobalKeyValue::GetXmlDataByKey("FreeBuildInfo", "FreeBuild8"), "FreeBuildLv", 0);
  ASSERT_GE(freeLv, 4);
  // Switches the offer on, before the shop fills its rows.
  PlayerProgress::Get().isFree = 1;
  SetCoins(1e12);
  OpenShop();
  // Only the offered level turns into an ad row, payType 2; the other coin levels keep payType 0.
  for (int lv = 1; lv <= PlayerProgress::Get().maxBuildByCoinLv; ++lv)
    EXPECT_EQ(Row(lv)->payType, lv == freeLv ? 2 : 0) << lv;
  ShopItemView* row = Row(freeLv);
  EXPECT_EQ(row->priceKind(), 2);
  EXPECT_TRUE(row->AdsDecText->node()->activeSelf());

  Run("ad ready on");
  Run("press ShopBuy" + std::to_string(freeLv));
  Run("press ShopBuy" + std::to_string(freeLv));  // the ad card covers the row: the tap goes nowhere
  row->BuyBuildCallBack();                        // nor does a second call while it shows
  Run("ad skip");
  // Three attempts led to one ad, and skipping it delivers nothing. The offer is used up only by
  // an ad watched to the end.
  EXPECT_EQ(CountOnBoard(freeLv), 0);
  EXPECT_EQ(row->payType, 2) << "a skipped ad keeps the offer";
  EXPECT_EQ(PlayerProgress::Get().isFree, 1);

  Run("press ShopBuy" + std::to_string(freeLv));
  Run("ad complete");
  EXPECT_EQ(CountOnBoard(freeLv), 1);
  EXPECT_NEAR(Coins(), 1e12, 1) << "placed free";
  EXPECT_EQ(PlayerProgress::Get().isFree, 0);
  // The open row turns back into a coin row by itself, without the shop being opened again.
  EXPECT_EQ(row->payType, 0);
  EXPECT_EQ(row->priceKind(), 1);
  EXPECT_EQ(row->buyBtnText->text(), row->priceBigNumber.ToString());
}

TEST_F(ShopWindowTest, WithTheEraLimitAtTenTheListShowsTenLevelsAndTheNextErasRange) {
  Start(6);
  ASSERT_EQ(DataManager::EraLimitedLevel(), 10);
  OpenShop();
  EXPECT_EQ(ShopManager::Instance()->LimitedCount, 10);
  // Ten levels plus one teaser row make 11. A limit of -1 means there is no next era, so the list
  // has 50 levels and no teaser.
  EXPECT_EQ(ShopManager::BuildRowCount(10), 11);
  EXPECT_EQ(ShopManager::BuildRowCount(-1), 50) << "the last era lists every level";
  EXPECT_EQ(ShopManager::Instance()->buildScrollView->count(), 11);
  ShopItemView* teaser = Row(11);
  ASSERT_NE(teaser, nullptr);
  EXPECT_TRUE(teaser->nextEra());
  EXPECT_TRUE(teaser->NextEra->activeSelf());
  // Checked through the hierarchy, because hiding a parent of the button is enough to take it off
  // the row.
  EXPECT_FALSE(teaser->buyBtn->node()->activeInHierarchy());
  EXPECT_FALSE(teaser->Level->node()->activeSelf());
  const EraConfig& next = GameTables::Get().EraMap.at(2);
  EXPECT_EQ(teaser->buildNameText->text(), std::to_string(next.FromLevel) + "-" + std::to_string(next.ToLevel));
  EXPECT_FALSE(Row(10)->nextEra());
  // RowOf counts from 0: index 10 is the teaser for level 11, so index 11 is past the end and
  // gives null.
  EXPECT_EQ(ShopManager::Instance()->buildScrollView->RowOf(11), nullptr);
}

TEST_F(ShopWindowTest, APurchaseIsRefusedWithAWarningAndNothingTakenWithoutASlotOrCoins) {
  Start(6);
  SetCoins(1e9);
  OpenShop();
  // Every usable slot taken.
  const int usable = Board().UsableSlotCount();
  // Occupied slots are left alone and the empty ones get a level 1 animal, so the board is full
  // whatever Start placed.
  for (int i = 0; i < usable; ++i)
    if (Board().Blocks[i]->IsEmpty()) Board().CreateBuilding(Board().Blocks[i], i, 1);
  // The whole board is compared afterwards, so a refusal that still swapped or removed an animal
  // would show.
  const std::vector<int> full = BoardLevels();
  Row(2)->BuyBuildCallBack();
  EXPECT_EQ(Warning(), LocalText("WarningNoMoreBlock"));
  // The coins would cover the price, so the missing slot is the only ground for refusal.
  EXPECT_NEAR(Coins(), 1e9, 1e-3);
  EXPECT_EQ(BoardLevels(), full);
  EXPECT_EQ(SavedRecords::Get().buildInfoList[1].BuyNum, 0);

  // Room again but no coins: the price still answers the press, says why and takes nothing.
  BlocksManager::DestroyAnimal(Board().Blocks[0]);
  // Empties the saved record of slot 0 as well, so that it agrees with the board.
  ManagerBlock::SetBlockXmlData({0, "0", 0, 0});
  ClearWarning();
  // Leaves exactly 1 coin out of 1e9.
  Wallet::Change(Currency::Coins, "-", BigNumber(1e9 - 1, 0));
  ShopItemView* row = Row(2);
  EXPECT_TRUE(row->buyBtn->interactable) << "an unaffordable price must not look ready and do nothing";
  row->BuyBuildCallBack();
  EXPECT_EQ(Warning(), LocalText("NoMoreCoin"));
  EXPECT_NEAR(Coins(), 1, 1e-6);
  EXPECT_EQ(CountOnBoard(2), 0);
  Wallet::Change(Currency::Coins, "+", BigNumber(1e9, 0));
  // The same row is used without being refilled, so the coins must be checked at the moment of the
  // press.
  row->BuyBuildCallBack();
  EXPECT_EQ(CountOnBoard(2), 1) << "and buys as soon as the coins are there";
}

TEST_F(ShopWindowTest, BuyingTheNextUpgradeOpensTheOneAfterItAndClosesTheShop) {
  Start(6);
  ShopManager& shop = OpenShop();
  Run("press OtherBtn");
  EXPECT_EQ(shop.tab(), 1);
  // Searches the list afresh on each call and gives null when the row is not there, which is how
  // the test later sees that a bought upgrade has gone.
  auto viewOf = [&](int id) -> OtherItemView* {
    engine::Node* n = shop.otherScrollView->content()->FindDeep("OtherItem" + std::to_string(id));
    return n ? n->GetComponent<OtherItemView>() : nullptr;
  };
  // In the states used below, 0 is the next upgrade to buy, 1 is bought and 2 waits for the one
  // before it. -1 means there is no such record.
  auto stateOf = [](int id) {
    for (const ModelBuff& b : SavedRecords::Get().buffInfoList)
      if (b.BuffId == id) return b.BuffState;
    return -1;
  };
  OtherItemView* first = viewOf(101);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(stateOf(101), 0);
  ASSERT_EQ(stateOf(102), 2);
  // Price and value are copied now, because the row disappears once its upgrade is bought.
  const BigNumber price = first->priceBigNumber;
  const float firstValue = first->buffValue;
  EXPECT_TRUE(first->buyBtn->interactable) << "no path coins yet, but the price answers the press";

  // Short of path coins, or not next in line: refused, nothing taken.
  first->BuyBtnCallBack();
  EXPECT_EQ(Warning(), LocalText("NoMorePathCoin"));
  // Three times the price: a refusal must leave all three, and the single purchase further down
  // must leave two.
  Purse::Get().pathCoins = BigNumber(price.number * 3, price.units);
  ClearWarning();
  viewOf(102)->BuyBtnCallBack();
  EXPECT_EQ(Warning(), LocalText("ShopUpgradeNotNext"));
  EXPECT_NEAR(Value(Purse::Get().pathCoins), Value(price) * 3, Value(price) * 1e-9);
  EXPECT_EQ(PlayerProgress::Get().equipmentId1, -1);

  Frames(1);
  shop.Close();
  OpenShop();
  Run("press OtherBtn");
  Run("press OtherBuy101");
  EXPECT_FALSE(IsOpen("store"));
  EXPECT_TRUE(IsOpen("congratulationView"));
  EXPECT_NEAR(Value(Purse::Get().pathCoins), Value(price) * 2, Value(price) * 1e-9);
  // The index goes from -1, nothing owned, to 0, the first upgrade.
  EXPECT_EQ(PlayerProgress::Get().equipmentId1, 0);
  // The upgrade's value is added to a base of 1, so a value of 0.5 would give a multiplier of 1.5.
  // The saved copy must hold the same total.
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, firstValue + 1);
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("IncomeBuffNum"), firstValue + 1);
  EXPECT_EQ(stateOf(101), 1);
  EXPECT_EQ(stateOf(102), 0);
  // The bought row is gone when the shop opens again, so it cannot be paid twice.
  OpenShop();
  Run("press OtherBtn");
  EXPECT_EQ(viewOf(101), nullptr);
  EXPECT_NEAR(Value(Purse::Get().pathCoins), Value(price) * 2, Value(price) * 1e-9);

  // The discount line: the animal prices follow at once.
  CloseAll();
  Purse::Get().pathCoins = BigNumber(999, 9);
  OpenShop();
  Run("press OtherBtn");
  OtherItemView* discount = viewOf(201);
  ASSERT_NE(discount, nullptr);
  discount->BuyBtnCallBack();
  // The discount line has its own index, so its first upgrade is 0 again even though the income
  // line has already moved on.
  EXPECT_EQ(PlayerProgress::Get().equipmentId2, 0);
  // Stored as it is, without the base of 1 that the income boost adds.
  EXPECT_FLOAT_EQ(BoostState::Get().buffCutPrice, discount->buffValue);
  OpenShop();
  // The shop picks up the new discount when it opens, so it is opened again before the check.
  EXPECT_EQ(shop.discount, BoostState::Get().buffCutPrice);
  EXPECT_TRUE(Row(1)->discountIcon->activeSelf());
}

TEST_F(ShopWindowTest, ASavedCountThatIsNegativeOrAbsurdStillShowsASanePrice) {
  Start(6);
  SavedRecords::Get().buildInfoList[0].BuyNum = -7;
  // Fits in an int, so it is a possible saved value, but as an exponent of the growth factor it is
  // far out of range.
  SavedRecords::Get().buildInfoList[1].BuyNum = 2'000'000'000;
  SetCoins(1e9);
  OpenShop();
  // The negative count is treated as no purchase, which gives the plain table price.
  EXPECT_DOUBLE_EQ(Value(Row(1)->priceBigNumber), Price(1));
  for (int lv : {1, 2}) {
    const std::string text = Row(lv)->buyBtnText->text();
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
  }
  // The absurd price is out of reach: a press says so and takes nothing.
  Row(2)->BuyBuildCallBack();
  EXPECT_EQ(Warning(), LocalText("NoMoreCoin"));
  EXPECT_NEAR(Coins(), 1e9, 1e-3);
}

}  // namespace
}  // namespace game::test
