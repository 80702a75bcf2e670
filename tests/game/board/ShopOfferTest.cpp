// How the shop sells each level, on the shipped tables and without a scene.
#include <gtest/gtest.h>

#include "../state/StateTestEnv.h"
#include "game/board/BuildRow.h"
#include "game/board/ShopOffer.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"

namespace game::test {
namespace {

// Sets limits that put coin, diamond and locked rows within levels 1 to 11. The tests then change
// one condition at a time.
class ShopOfferTest : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    // The directory is set before InitXmlData, which loads the tables the offers are built from.
    engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
    DataManager::InitXmlData();
    // Animals up to level 10 made, coins buy up to level 7, a full purse, no free offer.
    PlayerProgress::Get().getMaxBuildLv = 10;
    PlayerProgress::Get().maxBuildByCoinLv = 7;
    // Large enough that no coin row is greyed for lack of money unless a test empties the purse.
    Purse::Get().coins = BigNumber(999, 20);
    PlayerProgress::Get().isFree = 0;
  }
  // Reads the raw table value, with -1 for a missing key, so an offer can be compared with its
  // source.
  static int Field(int level, const char* key) { return CarGlobalKeyValue::GetIntDataByKey(BuildRow::Of(level), key, -1); }
};

TEST_F(ShopOfferTest, EachLevelIsSoldForCoinsDiamondsOrLockedByItsDistanceFromTheLimits) {
  using K = ShopOffer::Kind;
  // With the coin limit at 7, levels 8 and 9 lie one and two above it and sell for diamonds. Level
  // 10 is three above and locked although it was reached, and 11 was not reached at all.
  struct Case {
    int level;
    K kind;
    bool reached;
    int payType;
  } cases[] = {
      {1, K::Coins, true, 0},     {7, K::Coins, true, 0},  {8, K::Diamonds, true, 1},
      {9, K::Diamonds, true, 1},  {10, K::Locked, true, 0}, {11, K::Locked, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    const ShopOffer offer = ShopOffer::Of(c.level);
    EXPECT_EQ(offer.kind, c.kind);
    EXPECT_EQ(offer.reached, c.reached);
    EXPECT_EQ(offer.PayType(), c.payType);
    // This holds for coin rows because the purse is full.
    EXPECT_EQ(offer.buyable, c.kind != K::Locked);
    EXPECT_EQ(offer.unlockLevel, Field(c.level, "UnlockNeedLv"));
    if (c.kind == K::Diamonds) {
      // The diamond price is taken from the table as a plain number at units 0.
      EXPECT_EQ(offer.price.number, Field(c.level, "DimondPrice"));
      EXPECT_EQ(offer.price.units, 0);
    }
  }
}

TEST_F(ShopOfferTest, TheFirstCoinPurchaseCostsTheTablePriceAndNeedsAllOfIt) {
  const BigNumber table = BuildRow::Price(BuildRow::Of(5));
  // Index 4 holds level 5. Its purchase count must be 0 for the plain table price to apply.
  ASSERT_EQ(SavedRecords::Get().buildInfoList.at(4).BuyNum, 0);
  EXPECT_NEAR(ShopOffer::Of(5).price.number, table.number, 1e-9);
  EXPECT_EQ(ShopOffer::Of(5).price.units, table.units);
  Purse::Get().coins = table;
  EXPECT_TRUE(ShopOffer::Of(5).buyable) << "exactly the price";
  // Half a unit short at the same units greys the row without changing its kind.
  Purse::Get().coins = BigNumber(table.number - 0.5, table.units);
  EXPECT_FALSE(ShopOffer::Of(5).buyable) << "a little short";
  EXPECT_EQ(ShopOffer::Of(5).kind, ShopOffer::Kind::Coins) << "still a coin row, only greyed";
}

TEST_F(ShopOfferTest, TheFreeOfferMakesItsLevelFreeForAnAdWhateverThePurse) {
  // The row name ends in 10, the highest level made in this fixture.
  const int freeLv = CarGlobalKeyValue::GetIntDataByKey(CarGlobalKeyValue::GetXmlDataByKey("FreeBuildInfo", "FreeBuild10"), "FreeBuildLv", 0);
  ASSERT_GE(freeLv, 4);
  // The level must be within the coin limit, or it would not be a coin row before the offer
  // stands.
  ASSERT_LE(freeLv, PlayerProgress::Get().maxBuildByCoinLv);
  // With no coins at all, the row can be buyable later through the offer alone.
  Purse::Get().coins = BigNumber(0, 0);
  EXPECT_EQ(ShopOffer::Of(freeLv).kind, ShopOffer::Kind::Coins) << "no free offer standing";
  PlayerProgress::Get().isFree = 1;
  const ShopOffer offer = ShopOffer::Of(freeLv);
  EXPECT_EQ(offer.kind, ShopOffer::Kind::FreeForAd);
  EXPECT_EQ(offer.PayType(), 2);
  EXPECT_TRUE(offer.buyable);
  EXPECT_EQ(ShopOffer::Of(freeLv - 1).kind, ShopOffer::Kind::Coins) << "only its own level";
}

TEST_F(ShopOfferTest, LevelsBeyondTheErasMergeLimitNameTheNextEra) {
  const int limit = DataManager::EraLimitedLevel();
  ASSERT_GT(limit, 0) << "the first era ends before level 50";
  // The limit itself still belongs to the current era, and one level more does not.
  EXPECT_FALSE(ShopOffer::Of(limit).nextEra);
  EXPECT_TRUE(ShopOffer::Of(limit + 1).nextEra);
}

}  // namespace
}  // namespace game::test
