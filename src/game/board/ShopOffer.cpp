/*
 * Decides how one animal level is offered now, combining its build row with the player's progress,
 * purse and boosts. The offer starts out locked, and Of opens it only for a reached level within
 * two of the coin limit. Nothing is cached, so a caller asks again after coins, progress or boosts
 * change.
 */
#include "game/board/ShopOffer.h"

#include <string>

#include "game/board/BuildRow.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/ShopPrice.h"

namespace game {

// Locked also gives 0, so the pay type alone does not show that a level can be bought.
int ShopOffer::PayType() const {
  switch (kind) {
    case Kind::Diamonds:
      return 1;
    case Kind::FreeForAd:
      return 2;
    default:
      return 0;
  }
}

ShopOffer ShopOffer::Of(int level) {
  using D = DataManager;
  ShopOffer offer;
  const FieldMap row = BuildRow::Of(level);
  offer.unlockLevel = CarGlobalKeyValue::GetIntDataByKey(row, "UnlockNeedLv", 0);
  const int limit = D::EraLimitedLevel();
  // A limit of -1 means that no era limit applies.
  offer.nextEra = limit != -1 && level > limit;
  offer.reached = level <= PlayerProgress::Get().getMaxBuildLv;
  if (!offer.reached) return offer;
  // With a coin limit of 10, levels up to 10 sell for coins, 11 and 12 for diamonds, and 13
  // upwards stay locked even when reached.
  const int aboveCoins = level - PlayerProgress::Get().maxBuildByCoinLv;
  if (aboveCoins < 1) {
    // Purchases are stored at level - 1; a level outside the list counts as never bought.
    const int buyNum = level >= 1 && level <= static_cast<int>(SavedRecords::Get().buildInfoList.size())
                           ? SavedRecords::Get().buildInfoList[level - 1].BuyNum
                           : 0;
    offer.price = ShopPrice::CoinPrice(row, buyNum, BoostState::Get().buffCutPrice);
    const FieldMap freeRow = CarGlobalKeyValue::GetXmlDataByKey(
        "FreeBuildInfo", "FreeBuild" + std::to_string(PlayerProgress::Get().getMaxBuildLv));
    const int freeLv = CarGlobalKeyValue::GetIntDataByKey(freeRow, "FreeBuildLv", 0);
    // A missing row gives freeLv 0, which fails the test for at least 4, so the level falls back
    // to coins.
    if (PlayerProgress::Get().isFree == 1 && freeLv >= 4 && freeLv == level) {
      offer.kind = Kind::FreeForAd;
      offer.buyable = true;
    } else {
      offer.kind = Kind::Coins;
      // A price equal to the purse can still be paid.
      offer.buyable = !offer.price.IsBiggerAndNotEquals(Purse::Get().coins);
    }
  } else if (aboveCoins <= 2) {
    offer.kind = Kind::Diamonds;
    offer.price = BigNumber(CarGlobalKeyValue::GetDoubleDataByKey(row, "DimondPrice", 0), 0);
    offer.buyable = true;
  }
  return offer;
}

}  // namespace game
