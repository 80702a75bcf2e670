/*
 * Buys animals through the board's purchase call and through the shop button, then checks that
 * board, saved records, purse and warnings agree on the outcome. The tests write the save they
 * need first and start the main scene after it, then act on the running board. Purchases are
 * handed a live record from SavedRecords, while the counts are read back from the saved build
 * data. A refusal has to leave purse, counts and board as they were.
 */
#include "BoardFixture.h"

#include "game/flow/CanvasManager.h"
#include "game/state/ManagerBuild.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"

namespace game::test {
namespace {

class PurchaseTest : public BoardFixture {
 protected:
  // Returns a copy from the saved build data, or a default record when the level has none, so it
  // shows what was written back and not just what changed in memory.
  static ModelBuild SavedBuild(int level) {
    for (const ModelBuild& b : ManagerBuild::GetBuildXmlData())
      if (b.BuildLv == level) return b;
    return {};
  }
  // Returns the live record by reference, so changes the purchase makes to it reach SavedRecords.
  static ModelBuild& BuildOf(int level) {
    for (ModelBuild& b : SavedRecords::Get().buildInfoList)
      if (b.BuildLv == level) return b;
    // Gives the reference something to point at when no record has the level. It is one object
    // shared by all such calls.
    static ModelBuild none;
    return none;
  }
};

// One purchase at a price of 100 at units 1. The coin and diamond amounts, before and after, are
// mantissas at that same unit.
struct PayCase {
  const char* name;
  int payType;
  double coins, diamonds;
  bool result;    // true only when paid with coins
  bool placed;    // an animal went onto the board
  int buyNum;     // the saved purchase count afterwards
  int haveNum;    // the saved ownership count afterwards
  double coinsAfter, diamondsAfter;
};

void PrintTo(const PayCase& c, std::ostream* os) {
  *os << c.name << ": pay type " << c.payType << " with " << c.coins << " coins and " << c.diamonds << " diamonds";
}

class PayTypeTest : public PurchaseTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayTypeTest, PaysMovesTheCountsAndPlacesTheAnimalAsItsPayTypeSays) {
  const PayCase& c = GetParam();
  SaveCoins(c.coins);
  ManagerUserInfo::SetDataByKey("Diamond", BigNumber::MantissaToText(c.diamonds));
  ManagerUserInfo::SetDataByKey("DiamondUnit", 1);
  // The purse is written before the scene starts, so the board runs with these amounts.
  StartMainScene();
  const BigNumber price(100, 1);
  const bool result = Board().CreateBuildingByCoin(price, BuildOf(1), 1, c.payType);
  EXPECT_EQ(result, c.result);
  // Slot 0 already holds a level 1 animal, so a successful purchase shows up in slot 1.
  EXPECT_EQ(Levels(2), (std::vector<int>{1, c.placed ? 1 : 0}));
  EXPECT_EQ(AnimalLevels(2), (std::vector<int>{1, c.placed ? 1 : 0}));
  EXPECT_EQ(SavedBuild(1).BuyNum, c.buyNum);
  EXPECT_EQ(SavedBuild(1).HistoryHaveNum, c.haveNum);
  EXPECT_NEAR(Value(Purse::Get().coins), Value(BigNumber(c.coinsAfter, 1)), 1e-3);
  EXPECT_NEAR(Value(Purse::Get().diamond), Value(BigNumber(c.diamondsAfter, 1)), 1e-3);
}

// Paying 100 of 500 leaves 400, in coins or diamonds. Diamond and free purchases place the animal
// and raise the ownership count, yet return false and leave the purchase count at 0. With 99 the
// price is missed by one and nothing moves, even when the other currency holds 500. An unknown pay
// type is refused with a full purse.
INSTANTIATE_TEST_SUITE_P(
    Board, PayTypeTest,
    ::testing::Values(PayCase{"Coins", 0, 500, 0, true, true, 1, 1, 400, 0},
                      PayCase{"Diamonds", 1, 0, 500, false, true, 0, 1, 0, 400},
                      PayCase{"Free", 2, 0, 0, false, true, 0, 1, 0, 0},
                      PayCase{"TooFewCoins", 0, 99, 500, false, false, 0, 0, 99, 500},
                      PayCase{"TooFewDiamonds", 1, 500, 99, false, false, 0, 0, 500, 99},
                      PayCase{"UnknownPayType", 7, 500, 500, false, false, 0, 0, 500, 500}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PurchaseTest, TooFewCoinsWarnsAndTooFewDiamondsOpensTheDiamondStore) {
  SaveCoins(10);
  StartMainScene();
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(1), 1, 0));
  EXPECT_EQ(Warning(), CanvasManager::LocalText("NoMoreCoin"));
  CanvasManager* hud = CanvasManager::Instance();
  // Without a diamond store in the scene the refusal is a warning.
  engine::Node* store = hud->diamondStore;
  // Taking the store away forces the warning path. The pointer is put back below, or replaced by a
  // new root node if the scene had none.
  hud->diamondStore = nullptr;
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(1), 1, 1));
  EXPECT_EQ(Warning(), CanvasManager::LocalText("NoMoreDiamond"));
  hud->diamondStore = store ? store : MainScene().AddRoot("diamondStore", true);
  // Closed first, so finding it active afterwards shows that the refused purchase opened it.
  hud->diamondStore->SetActive(false);
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(1), 1, 1));
  EXPECT_TRUE(hud->diamondStore->activeSelf());
}

TEST_F(PurchaseTest, AFullBoardRefusesBeforeAnythingIsPaid) {
  // Four saved animals fill all four blocks. The purse could pay five times over, so the refusal
  // comes from the board alone.
  SaveBoard({1, 2, 3, 4});
  SaveCoins(500);
  StartMainScene();
  ASSERT_EQ(Board().Blocks.size(), 4u);
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(1), 1, 0));
  EXPECT_EQ(Warning(), CanvasManager::LocalText("WarningNoMoreBlock"));
  EXPECT_NEAR(Value(Purse::Get().coins), Value(BigNumber(500, 1)), 1e-3);
  EXPECT_EQ(SavedBuild(1).HistoryHaveNum, 0);
}

TEST_F(PurchaseTest, TheLockedSlotCountsAsFullAndIsNeverFilled) {
  // Slot 3 is the one free place. Five saved entries give six blocks, and the extra one at index 5
  // is the locked slot.
  SaveBoard({1, 2, 3, 0, 4});
  SaveCoins(500);
  StartMainScene();
  ASSERT_EQ(Board().Blocks.size(), 6u);
  EXPECT_TRUE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(1), 1, 0));
  EXPECT_EQ(Levels(5), (std::vector<int>{1, 2, 3, 1, 4}));
  // Slot 5 still has no animal here, yet the board counts as full.
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(1), 1, 0));
  EXPECT_EQ(Warning(), CanvasManager::LocalText("WarningNoMoreBlock"));
  EXPECT_EQ(Slot(5)->animal, nullptr);
}

TEST_F(PurchaseTest, TheBuyButtonBuysThroughThePointer) {
  SaveCoins(100000);
  StartMainScene();
  const int before = static_cast<int>(Records().size());
  Run("press mainShopBuyBtn");
  Frames(2);
  ASSERT_GE(Records().size(), static_cast<size_t>(before));
  // The button chooses level and price itself, so the test accepts any animal in slot 1 and any
  // drop in coins.
  EXPECT_GT(Levels(2)[1], 0);
  EXPECT_NE(Slot(1)->animal, nullptr);
  EXPECT_LT(Value(Purse::Get().coins), Value(BigNumber(100000, 1)));
}

TEST_F(PurchaseTest, DailyQuestsOfTheBoughtLevelCountThePurchaseOnceTheEighthLevelIsReached) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 8);
  StartMainScene();
  // Returns -1 when no quest asks for the level, so the check for 0 also proves that the quest
  // exists.
  auto progress = [](int level) {
    for (const ModelTask& t : SavedRecords::Get().taskInfoList)
      if (t.NeedBuildLv == level) return t.CurAchieveNum;
    return -1;
  };
  ASSERT_EQ(progress(4), 0);
  // Pay type 2 is free and returns false although the animal is placed. The quest for level 4
  // still counts it, and the one for level 9 does not.
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), BuildOf(4), 4, 2));
  EXPECT_EQ(progress(4), 1);
  EXPECT_EQ(progress(9), 0);
}

}  // namespace
}  // namespace game::test
