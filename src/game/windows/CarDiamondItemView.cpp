/*
 * Fills one diamond pack from a table row and turns a press on it into a store request. Init keeps
 * the row's values and calls Refresh, which writes them to whichever widgets are set. BuyDiamond
 * derives the product name from the stored diamond amount, so that amount decides what is bought
 * as well as what is shown. RequestPurchase is static and needs no pack.
 */
#include "game/windows/CarDiamondItemView.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageSelector.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/GameFlags.h"
#include "game/state/NumberParse.h"
#include "game/state/PurchaseLedger.h"
#include "platform/PurchaseStore.h"

namespace game {

namespace {
std::string Field(const FieldMap& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}
}  // namespace

void CarDiamondItemView::Init(const FieldMap& row, bool hot) {
  // An absent or unreadable amount becomes 0 instead of stopping the fill.
  diamondValue = BigNumber(NumberParse::Double(Field(row, "Diamond")).value_or(0), 0);
  price = Field(row, LanguageSelector::IsChinese() ? "Price_CN" : "Price");
  bonus = NumberParse::Double(Field(row, "Bonus")).value_or(0);
  isHot = hot;
  Refresh();
}

void CarDiamondItemView::Refresh() {
  if (DiamondValueText) DiamondValueText->SetText(diamondValue.ToString());
  if (PriceText) PriceText->SetText((LanguageSelector::IsChinese() ? "¥" : "$") + price);
  if (Bonus) Bonus->SetActive(bonus > 0);
  if (Hot) Hot->SetActive(isHot);
  // The bonus is a fraction: 0.15 is shown as 15%.
  if (BonusText) BonusText->SetText(std::to_string(static_cast<int>(std::lround(bonus * 100))) + "%");
}

// Undoes the thousands scaling, so number 1.5 with units 1 gives 1500; rounding keeps a small pow
// error from costing a diamond.
std::string CarDiamondItemView::Product() const {
  return std::to_string(static_cast<long long>(std::llround(diamondValue.number * std::pow(1000.0, diamondValue.units)))) +
         " Diamonds Pack";
}

bool CarDiamondItemView::RequestPurchase(const std::string& product) {
  MainHud* hud = MainHud::Instance();
  auto& store = platform::PurchaseStore::Instance();
  if (!store.initialized()) {
    if (hud) hud->ShowWarning(LocalText("NoInternet"));
    return false;
  }
  if (!store.Purchase(product)) {
    // Another purchase still waits for its answer, or the store does not sell this one.
    if (hud) hud->ShowWarning(LocalText(store.pending().empty() ? "NoInternet" : "PurchaseBusy"));
    return false;
  }
  // Reached only once the store has accepted; both refusals above leave the ledger and isAd
  // untouched.
  PurchaseLedger::Ask(product);
  GameFlags::isAd = true;
  return true;
}

void CarDiamondItemView::BuyDiamond() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  RequestPurchase(Product());
}

}  // namespace game
