/*
 * Collects the state of the running game into one plain PlayView value. Read walks the loaded
 * scenes, then asks the game's managers and saved state in turn; a manager or window that is
 * absent leaves the defaults of its fields. Money is turned into log10 by Log10, so later steps
 * add where they would multiply. Some steps build on earlier ones: the earning needs the income
 * and its factor, and the mist count needs the era. ScrollShopTo is the one method here that acts
 * on the game instead of reading it.
 */
#include "app/autoplay/PlayView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/hud/ChallengeLauncher.h"
#include "game/flow/mist/RebornController.h"
#include "game/guide/InterludeController.h"
#include "game/guide/TutorialController.h"
#include "game/guide/TutorialMask.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/windows/BoostGrants.h"
#include "game/windows/ExchangeView.h"
#include "game/windows/ShopItemView.h"
#include "game/windows/ShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "platform/AdNetwork.h"

namespace app {

namespace {

// Searches depth first and stops at the first active node tagged "Window". An inactive node ends
// the search below it, so a closed window's children are not visited.
bool AnyWindow(const engine::Node* n) {
  if (!n->activeInHierarchy()) return false;
  if (n->tag == "Window") return true;
  for (const auto& c : n->children())
    if (AnyWindow(c.get())) return true;
  return false;
}

}  // namespace

void PlayView::ScrollShopTo(int level) {
  // Levels count from 1 and list items from 0, so level 1 scrolls to item 0; a level of 0 is held
  // there too. Without a shop or its list the call does nothing.
  if (game::ShopManager* shop = game::ShopManager::Instance(); shop && shop->buildScrollView)
    shop->buildScrollView->ScrollToItem(std::max(level - 1, 0));
}

double PlayView::Log10(double mantissa, int units) {
  // Written as a negated test so that NaN is caught along with zero and negative amounts. Minus
  // infinity compares below every real price, so an empty wallet can afford nothing.
  if (!(mantissa > 0)) return -std::numeric_limits<double>::infinity();
  // Each unit is a factor of 1000, or 3 in log10: 2.5 with units 2 is 2.5 million and gives about
  // 0.398 + 6 = 6.398.
  return std::log10(mantissa) + 3.0 * units;
}

PlayView PlayView::Read() {
  using D = game::DataManager;
  PlayView v;
  auto& e = engine::Engine::Instance();
  for (engine::Scene* s : e.scenes()) {
    if (s->name() == "mainScene") v.mainScene = true;
    if (s->name() == "Prelude") v.prelude = true;
    // Windows under the DontDestroyOnLoad scene do not count as open.
    if (s->name() != "DontDestroyOnLoad" && AnyWindow(s->root())) v.windowOpen = true;
  }
  v.adShowing = platform::AdNetwork::Instance().showing();
  game::CarGameManager* gm = game::CarGameManager::Instance();
  // This is a first value; the HUD part further down can still raise it to true.
  v.busy = (gm && gm->evolving) || game::InterludeController::Instance() != nullptr;
  v.coins = Log10(game::Purse::Get().coins.number, game::Purse::Get().coins.units);
  v.income = Log10(game::PlayerProgress::Get().incomeSec.number, game::PlayerProgress::Get().incomeSec.units);
  v.incomeFactor = static_cast<double>(game::BoostState::Get().buffIncome) + D::MistBonus();
  // Adding the logarithm multiplies the income: an income of 3 (1000 a second) with factor 2 and
  // speed 2 gives 3 + log10(4), about 3.602. The floor of 1e-9 keeps the logarithm finite if the
  // product is zero. No income stays minus infinity.
  v.earning = v.income + std::log10(std::max(v.incomeFactor * game::BoostState::Get().buffSpeed, 1e-9));
  v.pathCoins = Log10(game::Purse::Get().pathCoins.number, game::Purse::Get().pathCoins.units);
  for (const game::ModelBuff& b : game::SavedRecords::Get().buffInfoList) {
    // Only the first record with type 1 and state 0 is used, as the loop breaks after it. The list
    // order therefore decides which upgrade is shown.
    if (b.BuffType != 1 || b.BuffState != 0) continue;
    const auto row = game::CarGlobalKeyValue::GetXmlDataByKey("BuffInfo", "Buff" + std::to_string(b.BuffId));
    // With no table row the upgrade fields keep their zeros, so an upgradeId of 0 means that there
    // is nothing to buy.
    if (row.empty()) break;
    v.upgradeId = b.BuffId;
    v.upgradePrice = Log10(game::CarGlobalKeyValue::GetDoubleDataByKey(row, "Buff_price", 0),
                           game::CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0));
    // The upgrade sets the base factor (shown without a running income boost): what it adds to
    // the lap factor, as a share of that factor.
    const double base = game::BoostState::Get().buffIncomeTime > 0 ? game::BoostState::Get().buffIncome / 5.0
                                                                   : game::BoostState::Get().buffIncome;
    // BuffValue is the amount above 1. With BuffValue 1, base 1 and a mist bonus of 1, `raised` is
    // 2 and the gain is (2 - 1) / (1 + 1) = 0.5, so half as much again. The base has the running
    // boost's factor of 5 taken out, or the gain would look too small or even negative during a
    // boost.
    const double raised = game::CarGlobalKeyValue::GetDoubleDataByKey(row, "BuffValue", 0) + 1;
    v.upgradeGain = (raised - base) / std::max(base + D::MistBonus(), 1e-9);
    break;
  }
  v.level = game::PlayerProgress::Get().lv;
  v.maxAnimal = game::PlayerProgress::Get().getMaxBuildLv;
  v.era = D::CurEra();
  v.mistsCleared = D::GetUnlockedMistCount();
  v.mistsOfEra = D::GetMistCountOfEra(v.era);
  // The last era's limit reads -1: up to the last animal.
  v.eraLimit = D::EraLimitedLevel();
  // Turns the -1 into a real level, so that users of eraLimit can compare with it directly.
  if (v.eraLimit < 0) v.eraLimit = static_cast<int>(game::GameTables::Get().buildConfigList.size());
  v.runners = game::PlayerProgress::Get().roleNum;
  v.runnerPlaces = game::PlayerProgress::Get().roleMaxNum;
  if (game::BlocksManager* board = game::BlocksManager::Instance())
    for (const game::Block* b : board->Blocks) {
      // The locked slot is not the player's until a level opens it.
      if (b->isBlockBlock) continue;
      // A slot that is occupied but has no animal also reads level 0; `busy` is what tells it from
      // an empty one.
      Slot s{b->BlockId, b->animal ? b->animal->level : 0, b->IsRunning(), !b->IsEmpty() && !b->animal};
      v.slots.push_back(s);
    }
  if (game::CanvasManager* hud = game::CanvasManager::Instance()) {
    // The screen closes on the way into a mini-game: nothing on the board takes touches then.
    if (hud->challengeLauncher && hud->challengeLauncher->launching()) v.busy = true;
    v.buyPrice = Log10(hud->buyButton.showPriceBigNumber.number, hud->buyButton.showPriceBigNumber.units);
    // Level 0 means that the button has no animal to offer.
    v.buyLevel = hud->buyButton.showBuildModel ? hud->buyButton.showBuildModel->BuildLv : 0;
    v.buyIsAd = hud->buyButton.isShowBuildAd;
  }
  // mistPrice stays empty when there is no controller or no price, which is different from a price
  // of zero.
  if (game::RebornController* r = game::RebornController::Instance(); r && r->_price)
    v.mistPrice = Log10(r->_price->number, r->_price->units);
  v.boostSpeed = game::BoostState::Get().buffSpeedTime > 0;
  v.boostAutoMerge = game::BoostState::Get().buffAutoMergeTime > 0;
  v.freeSpeed = game::BoostGrants::FreeGrantReady("LastSpeedUpFreeTime");
  v.freeAutoMerge = game::BoostGrants::FreeGrantReady("LastAutoMergeFreeTime");
  if (engine::Node* glow = e.Find("freeAnimalGlow")) v.glowVisible = glow->activeInHierarchy();
  // The node must be active as well as found, because a closed window can stay in the scene.
  if (engine::Node* ex = e.Find("ExchangeView"); ex && ex->activeInHierarchy())
    if (auto* view = ex->GetComponent<game::ExchangeView>()) {
      v.exchangeOpen = true;
      v.exchangeAmount = Log10(view->exchangeNum.number, view->exchangeNum.units);
    }
  // A lesson shows its hand over a mask; only what it points at takes touches.
  if (game::TutorialController* tc = game::TutorialController::Instance();
      tc && (tc->running() || (tc->Mask && tc->Mask->node()->activeInHierarchy()))) {
    // Read while a lesson runs and also while only its mask is still up, since the mask alone
    // blocks touches. Otherwise both names stay empty.
    const auto p = tc->Target();
    v.tutorialPress = p.press;
    v.tutorialTo = p.to;
  }
  // The shop object can exist while hidden, so its node must be active before the rows are read.
  if (game::ShopManager* shop = game::ShopManager::Instance();
      shop && shop->buildScrollView && shop->node()->activeInHierarchy()) {
    v.shopOpen = true;
    std::vector<game::ShopItemView*> rows;
    // Only the rows that the list holds at this moment are found; to see the row of another level,
    // call ScrollShopTo first and read again.
    shop->buildScrollView->content()->GetComponentsInChildren(rows);
    // Rows with another payType are left out, because their price is not in coins. A row without a
    // buy button is kept but counts as disabled.
    for (game::ShopItemView* r : rows)
      if (r->payType == 0)
        v.shopRows.push_back({r->buildLv, Log10(r->priceBigNumber.number, r->priceBigNumber.units),
                              r->buyBtn && r->buyBtn->interactable});
  }
  return v;
}

}  // namespace app
