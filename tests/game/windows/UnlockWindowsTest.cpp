// The new-animal, free-upgrade and super-merge windows, and the handbook, in the main scene.
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/Animal.h"
#include "game/board/SuperMergeOffer.h"
#include "game/presentation/SystemLanguage.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/DataManager.h"
#include "game/state/Global.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/windows/BuildFreeUpView.h"
#include "game/windows/BuildingUnlockView.h"
#include "game/windows/HandbookItemBaseView.h"
#include "game/windows/IllustratedHandbookItemView.h"
#include "game/windows/IllustratedHandbookManager.h"
#include "game/windows/SuperMergeView.h"
#include "game/windows/UnlockReward.h"

namespace game::test {
namespace {

// Shared base for the tests in these windows. It works out the expected reward from the tables, so
// the tests do not rely on the window's own figures, and it fetches the unlock view, which has to
// be open before Unlock() is used.
class UnlockWindowsTest : public WindowsFixture {
 protected:
  // The free claim for unlocking `level` now: "ProfitSec" x mult x level x the era's scale.
  static BigNumber Claim(int level, int mult) {
    // Eras count from 1 and the scale table from 0, so era 2 reads entry 1.
    const int scale = Global::earUpLevelScale[DataManager::CurEra() - 1];
    return BigNumber(Field(level, "ProfitSec") * mult * level * scale, static_cast<int>(Field(level, "Units")));
  }
  BuildingUnlockView& Unlock() { return *Registry().View<BuildingUnlockView>("buildingUnlock"); }
};

TEST_F(UnlockWindowsTest, ANewLevelPaysItsUnlockRewardByTheEraAndTheLanguageRecordedFirst) {
  // The recorded language decides the multiplier: 150 for English and 500 for Chinese, for the
  // same merge and era.
  struct Case {
    const char* language;
    int recorded;  // -1: none yet, the device's (English) is recorded now
    int mult;
  } cases[] = {{"English", -1, 150}, {"Chinese", static_cast<int>(SystemLanguage::ChineseSimplified), 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The record must exist before Start, since a start without one records the device's language.
    // The check on DefaultLanguage below shows that an existing record is kept.
    if (c.recorded >= 0) {
      // Recorded on an earlier start; the device speaks English now.
      ManagerUserInfo::SetDataByKey("IsSetLanguage", 1);
      ManagerUserInfo::SetDataByKey("DefaultLanguage", c.recorded);
    }
    // Merging the two 11s gives the first level 12, which is what opens the unlock window.
    Start(11, {11, 11});
    ASSERT_EQ(DataManager::CurEra(), 2);
    SetCoins(1000);
    Run("drag slot:0 slot:1");
    Frames(5);
    ASSERT_TRUE(IsOpen("buildingUnlock"));
    BuildingUnlockView& w = Unlock();
    EXPECT_EQ(w.unlockLevel, 12);
    // State 0 means unlocked with the reward still waiting, and 1 means the reward has been taken.
    EXPECT_EQ(UnlockReward::State(12), 0);
    const BigNumber claim = Claim(12, c.mult);
    // Compared as plain values with a relative tolerance, because the same amount can be split
    // differently between number and unit.
    EXPECT_NEAR(Value(w.claimBig), Value(claim), Value(claim) * 1e-12);
    EXPECT_LT(w.claimBig.number, 1000) << "shown balanced";
    // rewardBig is what the ad pays, twice the free claim.
    EXPECT_NEAR(Value(w.rewardBig), 2 * Value(claim), Value(claim) * 1e-12);
    EXPECT_EQ(w.claimValue->text(), "+" + claim.ToString());
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DefaultLanguage"),
              c.recorded >= 0 ? c.recorded : static_cast<int>(SystemLanguage::English));

    // Claimed once, however often the button is pressed.
    Run("press UnlockClaim");
    // Calls the handler directly, since the window has closed and its button can no longer be
    // pressed.
    w.ClaimReward();
    EXPECT_FALSE(IsOpen("buildingUnlock"));
    EXPECT_NEAR(Coins(), 1000 + Value(claim), Value(claim) * 1e-9);
    EXPECT_EQ(UnlockReward::State(12), 1);
    // Runs the fixture's teardown and setup by hand, so the next case starts a new game. After the
    // last case this leaves a game for the teardown the test framework still performs.
    TearDown();
    SetUp();
  }
}

TEST_F(UnlockWindowsTest, TheAdDoublesTheRewardAndALeftRewardWaitsInTheHandbook) {
  Start(11, {11, 11, 10, 10});
  Run("ad ready on");
  Run("drag slot:0 slot:1");
  Frames(5);
  // Copied before the ad, because the window closes once the reward is paid.
  const BigNumber reward = Unlock().rewardBig;
  Run("press UnlockAd");
  Run("ad complete");
  Frames(2);
  // The doubled amount replaces the free claim; the two are not added together.
  EXPECT_NEAR(Coins(), Value(reward), Value(reward) * 1e-9);
  EXPECT_FALSE(IsOpen("buildingUnlock"));
  EXPECT_EQ(UnlockReward::State(12), 1);

  // Level 11 was unlocked and left without its reward.
  UnlockReward::SetState(11, 0);
  SetCoins(0);
  Registry().Open("IllustratedHandbook");
  Frames(2);
  auto* book = IllustratedHandbookManager::Instance();
  // The list makes only the rows near the visible part, so it is scrolled to index 9, level 10,
  // before the button of level 11 is looked up.
  book->AnimalScrollViewObject->ScrollToItem(9);
  Frames(2);
  auto active = [](const std::string& name) { return engine::Engine::Instance().Find(name); };
  engine::Node* button = active("HandbookReward11");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  EXPECT_EQ(active("HandbookReward12"), nullptr) << "taken in the unlock window";
  // The handbook pays the ad amount, twice the free claim at the English multiplier of 150. Claim
  // uses the scale of the current era.
  const BigNumber twice(Claim(11, 150).number * 2, Claim(11, 150).units);
  auto* entry = button->GetComponentInParent<IllustratedHandbookItemView>();
  EXPECT_NEAR(Value(entry->rewardBig), Value(twice), Value(twice) * 1e-9);
  Run("press HandbookReward11");
  entry->WatchAdToGetReward();  // a second tap while the ad shows asks for nothing
  Run("ad complete");
  Frames(2);
  EXPECT_NEAR(Coins(), Value(twice), Value(twice) * 1e-9);
  EXPECT_EQ(UnlockReward::State(11), 1);
  EXPECT_FALSE(button->activeInHierarchy());
  // Once the state is 1, another call must neither start an ad nor pay again, so the purse still
  // holds a single reward.
  entry->WatchAdToGetReward();
  EXPECT_NEAR(Coins(), Value(twice), Value(twice) * 1e-9);
}

TEST_F(UnlockWindowsTest, UnlockingLevelsEightAndTenAnnounceQuestsAndBoosts) {
  for (int lv : {8, 10}) {
    SCOPED_TRACE(lv);
    // A pair one level below, two 7s for level 8, so that the merge unlocks exactly the level
    // under test.
    Start(lv - 1, {lv - 1, lv - 1}, 12);
    Run("drag slot:0 slot:1");
    Frames(5);
    ASSERT_TRUE(IsOpen("buildingUnlock"));
    // Leaves without claiming. The announcement is checked only after this window has closed.
    Run("press UnlockClose");
    Frames(2);
    EXPECT_EQ(UnlockReward::State(lv), 0) << "left for the handbook";
    ASSERT_TRUE(IsOpen("congratulationView"));
    EXPECT_EQ(Find("congratulationView")->FindDeep("des")->GetComponent<engine::Text>()->text(),
              LocalText(lv == 8 ? "UnlockQuest" : "UnlockBoosts"));
    TearDown();
    SetUp();
  }
}

// Opens the offer directly, because in the shop it depends on a random draw.
class FreeUpTest : public UnlockWindowsTest {
 protected:
  // The offer for a purchase of the coin level, as the shop row opens it.
  BuildFreeUpView& Offer(int lv) {
    OpenShop();
    ShopItemView* row = Row(lv);
    Registry().Open("buildingFreeUp");
    auto* w = Registry().View<BuildFreeUpView>("buildingFreeUp");
    // The price comes from the shop row, so the shop has to be open and the row filled first. The
    // record is at lv - 1 because the list starts with level 1.
    w->InitData(lv, 1, row->buyNum, &SavedRecords::Get().buildInfoList[lv - 1], row->priceBigNumber, 0);
    return *w;
  }
};

TEST_F(FreeUpTest, FiveDiamondsBuyTheNextLevelAtTheLowerPriceAndCountItsPurchase) {
  Start(6);
  const int lv = PlayerProgress::Get().maxBuildByCoinLv;
  SetCoins(1e9);
  Purse::Get().diamond = BigNumber(12, 0);
  BuildFreeUpView& w = Offer(lv);
  EXPECT_EQ(w.nextText->text(), LocalText("Building" + std::to_string(lv + 1)));
  Run("press FreeUpBuy");
  w.BtnBuyCallBack();  // a second press after the purchase
  // One charge of five diamonds: 12 - 5 = 7. If the second press counted as well, 2 would be left.
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 7);
  // The coins taken are the price of the level chosen, not of the higher one delivered.
  EXPECT_NEAR(Coins(), 1e9 - Price(lv), 1e-3);
  EXPECT_EQ(CountOnBoard(lv + 1), 1);
  EXPECT_EQ(CountOnBoard(lv), 0);
  // Index lv holds level lv + 1. The animal delivered is the one whose count goes up, so the
  // chosen level keeps its price.
  EXPECT_EQ(SavedRecords::Get().buildInfoList[lv].BuyNum, 1);
  EXPECT_EQ(SavedRecords::Get().buildInfoList[lv - 1].BuyNum, 0);
  EXPECT_FALSE(IsOpen("buildingFreeUp"));
  EXPECT_FALSE(IsOpen("store"));
}

TEST_F(FreeUpTest, WithoutTheCoinsNothingIsTakenAndClosingBuysTheLevelChosen) {
  Start(6);
  const int lv = PlayerProgress::Get().maxBuildByCoinLv;
  // Half the price, with more than enough diamonds. Both currencies have to be checked before
  // either is taken, or the diamonds would be lost on a failed purchase.
  SetCoins(Price(lv) / 2);
  Purse::Get().diamond = BigNumber(12, 0);
  BuildFreeUpView& w = Offer(lv);
  w.BtnBuyCallBack();
  EXPECT_EQ(Warning(), LocalText("NoMoreCoin"));
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 12) << "the diamonds stay when the coins are short";
  EXPECT_TRUE(IsOpen("buildingFreeUp"));
  // Too few diamonds: the window stays, nothing taken.
  SetCoins(1e9);
  // One short of the five needed, now with plenty of coins, so only the diamonds can stop the
  // purchase.
  Purse::Get().diamond = BigNumber(4, 0);
  w.BtnBuyCallBack();
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 4);
  EXPECT_TRUE(IsOpen("buildingFreeUp"));
  EXPECT_TRUE(IsOpen("CarDiamondStoreView")) << "offered more diamonds";
  // The offer of more diamonds lies over the upgrade window and is closed before going on.
  Registry().Close("CarDiamondStoreView");
  EXPECT_EQ(CountOnBoard(lv + 1), 0);
  // Closed: the ordinary purchase, exactly once, and the shop's row shows the next price.
  const double shown = Value(Row(lv)->priceBigNumber);
  // Closing the window does not cancel: it completes the purchase of the level first chosen, at
  // its coin price and without diamonds.
  Run("press FreeUpClose");
  Frames(2);
  EXPECT_FALSE(IsOpen("buildingFreeUp"));
  EXPECT_TRUE(IsOpen("store"));
  // The shop stays open behind the window, so its row has to be refreshed after the purchase,
  // whose count raises the price.
  EXPECT_GT(Value(Row(lv)->priceBigNumber), shown) << "the row still shows the price paid";
  EXPECT_EQ(CountOnBoard(lv), 1);
  EXPECT_EQ(CountOnBoard(lv + 1), 0);
  EXPECT_NEAR(Coins(), 1e9 - Price(lv), 1e-3);
  EXPECT_EQ(SavedRecords::Get().buildInfoList[lv - 1].BuyNum, 1);
}

TEST_F(FreeUpTest, TheAdUpgradeAlsoPaysTheCoinPrice) {
  Start(6);
  const int lv = PlayerProgress::Get().maxBuildByCoinLv;
  SetCoins(1e9);
  Offer(lv);
  Run("ad ready on");
  Run("press FreeUpAd");
  Run("ad complete");
  Frames(2);
  EXPECT_EQ(CountOnBoard(lv + 1), 1);
  // The ad stands in for the diamonds only; the coin price of the chosen level is still due.
  EXPECT_NEAR(Coins(), 1e9 - Price(lv), 1e-3);
  EXPECT_FALSE(IsOpen("buildingFreeUp"));
}

// The upgrade of the first purchase at the first animal level delivers a level never reached:
// it becomes the highest, and its unlock window comes as after a merge.
TEST_F(FreeUpTest, AnUpgradeToALevelNeverReachedCountsAsReached) {
  Start(1);
  const int lv = PlayerProgress::Get().maxBuildByCoinLv;
  // At the first animal level the coin level is 1 as well, so the upgrade delivers level 2, which
  // no merge has produced yet.
  ASSERT_EQ(lv, 1);
  SetCoins(1e9);
  Offer(lv);
  Run("ad ready on");
  Run("press FreeUpAd");
  Run("ad complete");
  Frames(2);
  ASSERT_EQ(CountOnBoard(2), 1);
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 2);
  // The new highest level must be saved as well as held in memory, or a restart would lose it.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetMaxBuildLv"), 2);
  EXPECT_TRUE(IsOpen("buildingUnlock")) << "the new animal's window and reward";
}

// The shop button shows from the third animal level, with the speed boost, and not before.
TEST_F(FreeUpTest, TheShopOpensFromTheThirdAnimalLevel) {
  Start(2);
  EXPECT_FALSE(Find("shopBtn")->activeSelf());
  // The button has to appear as soon as the level is reached, without a restart.
  Animal::ReachLevel(3);
  EXPECT_TRUE(Find("shopBtn")->activeSelf());
}

// Hands the pair straight to the window instead of waiting for the game to make the offer, so
// Start must have put animals on slots 0 and 1.
class SuperMergeWindowTest : public UnlockWindowsTest {
 protected:
  // Offers a super merge of the two animals on slots 0 and 1.
  SuperMergeView& Offer() {
    Run("ad ready on");
    SuperMergeOffer::window->SetView(Board().Blocks[0]->animal, Board().Blocks[1]->animal);
    Frames(1);
    return *Registry().View<SuperMergeView>("SuperMergeView");
  }
};

TEST_F(SuperMergeWindowTest, AWatchedAdJumpsTwoOrThreeLevelsCappedAtTheHighestReached) {
  // The four cases are an ad with room above, an ad whose jump can pass the highest level, a
  // skipped ad, and the window closed without an ad.
  struct Case {
    int maxLv;
    bool watch;
    bool complete;
  } cases[] = {{20, true, true}, {12, true, true}, {20, true, false}, {20, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "highest " << c.maxLv << (c.watch ? " ad " : " no ad ") << c.complete);
    Start(c.maxLv, {10, 10});
    SuperMergeView& w = Offer();
    ASSERT_TRUE(IsOpen("SuperMergeView"));
    EXPECT_EQ(w.curLevel, 10);
    EXPECT_TRUE(WindowFlags::isPopUp);
    // An ordinary merge of two 10s gives 11. That stays the expected result when the ad is skipped
    // or declined.
    int expect = 11;
    if (c.watch) {
      Run("press SuperMergeAd");
      Run(c.complete ? "ad complete" : "ad skip");
      Frames(2);
    }
    if (c.complete) {
      // The jump is drawn at random, so either result is accepted and the rest follows from the
      // one drawn.
      EXPECT_TRUE(w.finalLevel == 12 || w.finalLevel == 13) << w.finalLevel;
      EXPECT_EQ(w.Name->text(), "Lv." + std::to_string(w.finalLevel) + " " + LocalText("Building" + std::to_string(w.finalLevel)));
      // The window names the level drawn, but the board gets no more than the highest reached: a
      // draw of 13 with 12 reached places a 12.
      expect = std::min(w.finalLevel, c.maxLv);
      Run("press SuperMergeTake");
    } else if (!c.watch) {
      // Pressed only when no ad was started; after a skipped ad the window is expected to close
      // without a further press.
      Run("press SuperMergeClose");
    }
    Frames(10);
    EXPECT_FALSE(IsOpen("SuperMergeView"));
    EXPECT_EQ(CountOnBoard(expect), 1) << testing::PrintToString(BoardLevels());
    // Both animals must be used up, whichever way the window ended.
    EXPECT_EQ(CountOnBoard(10), 0);
    TearDown();
    SetUp();
  }
}

using HandbookTest = UnlockWindowsTest;

TEST_F(HandbookTest, OpensAtTheHighestLevelWithItsMarkerAndTheLevelsAboveLocked) {
  Start(12);
  Run("press BtnHandbook");
  Frames(2);
  ASSERT_TRUE(IsOpen("IllustratedHandbook"));
  auto* book = IllustratedHandbookManager::Instance();
  EXPECT_FLOAT_EQ(book->AnimalScrollViewObject->offset(), 3300);
  // A cell carries a left and a right item; odd levels use the left and even levels the right. The
  // result is null when the list has not made the row, so a level far away has to be scrolled to
  // first.
  auto entry = [&](int lv) {
    engine::Node* cell = book->AnimalScrollViewObject->RowOf(lv - 1);
    auto* c = cell ? cell->GetComponent<HandbookItemBaseView>() : nullptr;
    return c ? (lv % 2 ? c->LeftItem : c->RightItem) : nullptr;
  };
  IllustratedHandbookItemView* top = entry(12);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->CurEraTipGameObject->activeSelf());
  EXPECT_TRUE(top->AnimalIcon->node()->activeSelf());
  EXPECT_FALSE(top->RewardButton->activeSelf()) << "never unlocked in a window (jumped over): no reward";
  EXPECT_EQ(top->EraPlanetImage->sprite, "ui/planet2");
  // The first level above the highest reached, so its picture, info button and name must give
  // nothing away.
  IllustratedHandbookItemView* locked = entry(13);
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->CurEraTipGameObject->activeSelf());
  EXPECT_FALSE(locked->AnimalIcon->node()->activeSelf());
  EXPECT_FALSE(locked->InfoIcon->activeSelf());
  // The last sprite in the list serves as the planet of an unknown entry.
  EXPECT_EQ(locked->EraPlanetImage->sprite, IllustratedHandbookItemView::EraPlanetSprite.back());
  EXPECT_EQ(locked->EraPlanetNameText->text(), LocalText("UnkownHandbookName"));
  EXPECT_EQ(top->EraPlanetNameText->text(), LocalText("era_name2") + " · " + LocalText("Building12"));

  // The info bubble follows its entry and sits on the side of the name.
  Run("press HandbookInfo12");
  EXPECT_TRUE(book->InfoView->activeSelf());
  EXPECT_EQ(book->AnimalNameText->text(), LocalText("Building12"));
  EXPECT_EQ(book->AnimalDescText->text(), LocalText("BuildingDesc12"));
  book->AnimalScrollViewObject->SetOffset(600);
  // Both positions are taken at the same scroll offset, so they differ only by entry: level 3 lies
  // right of the middle, level 4 left of it and one entry height lower.
  const glm::vec2 three = book->InfoViewPosition(3), four = book->InfoViewPosition(4);
  EXPECT_GT(three.x, 0);
  EXPECT_LT(four.x, 0);
  EXPECT_FLOAT_EQ(three.y - four.y, HandbookItemBaseView::kHeight);

  // The last entry has no link line.
  book->AnimalScrollViewObject->ScrollToItem(49);
  Frames(2);
  ASSERT_NE(entry(50), nullptr);
  EXPECT_FALSE(entry(50)->NextLine->activeSelf());
  EXPECT_TRUE(entry(49)->NextLine->activeSelf());
  // Even at the end of fifty levels at most six rows exist, which is why entry() can return null
  // for levels out of view.
  EXPECT_LE(book->AnimalScrollViewObject->rowsMade(), 6);
}

}  // namespace
}  // namespace game::test
