/*
 * Takes the store's answers and turns them into diamonds, the gold membership or nothing. Listen
 * hooks the handlers before it starts the store, and Stop unhooks them. A completed purchase
 * passes two ledger checks, is noted as granted, is paid out and is then finished with the store.
 * Failures and restores take their own short paths, and the purchase and restore answer handlers
 * here all hide the loading overlay.
 */
#include "game/flow/membership/PurchaseHandler.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/membership/GoldVip.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameFlags.h"
#include "game/state/Membership.h"
#include "game/state/PurchaseLedger.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

namespace {
// FindPack matches these names exactly, so they must stay in the form PackProduct builds: the
// number, a space and "Diamonds Pack".
constexpr PurchaseHandler::Pack kPacks[] = {
    {"30 Diamonds Pack", 30, "but_0.99"},       {"180 Diamonds Pack", 180, "but_4.99"},
    {"420 Diamonds Pack", 420, "but_9.99"},     {"960 Diamonds Pack", 960, "but_19.99"},
    {"2550 Diamonds Pack", 2550, "but_49.99"},  {"5700 Diamonds Pack", 5700, "but_99.99"},
};
}  // namespace

const PurchaseHandler::Pack* PurchaseHandler::FindPack(const std::string& product) {
  // The returned pointer leads into the constant table, so it stays valid for the whole run and
  // callers must not free it.
  for (const Pack& p : kPacks)
    if (product == p.product) return &p;
  return nullptr;
}

std::string PurchaseHandler::PackProduct(int diamonds) { return std::to_string(diamonds) + " Diamonds Pack"; }

void PurchaseHandler::Listen() {
  auto& store = platform::PurchaseStore::Instance();
  // Set before Initialize, so an answer that comes while the store starts already finds its
  // handler.
  store.SetEvents({[] { GoldVip::OnIapSucceed(); }, &OnPurchaseCompleted, &OnPurchaseFailed, [](bool ok) {
                     if (ok) OnRestoreCompleted();
                     else OnRestoreFailed();
                   }});
  store.Initialize();
}

void PurchaseHandler::Stop(const CarGameManager* owner) {
  const CarGameManager* current = CarGameManager::Instance();
  // With no current controller, or with the owner still current, the events are cleared. Otherwise
  // the hooks belong to the newer controller and clearing them would leave it deaf.
  if (current && current != owner) return;
  platform::PurchaseStore::Instance().ClearEvents();
}

void PurchaseHandler::HideLoading() {
  CanvasManager* hud = CanvasManager::Instance();
  if (hud && hud->Loading && hud->Loading->activeSelf()) hud->Loading->SetActive(false);
}

void PurchaseHandler::OnPurchaseCompleted(const std::string& product, const std::string& transaction) {
  GameFlags::isAd = false;
  auto& store = platform::PurchaseStore::Instance();
  // A repeated transaction is still finished with the store, but it leaves before the wallet or
  // the membership is touched.
  if (PurchaseLedger::IsGranted(transaction)) {
    engine::Log("Purchase: " + transaction + " (" + product + ") was granted already; nothing more");
    store.Finish(transaction);
    HideLoading();
    return;
  }
  if (!PurchaseLedger::IsAsked(product)) {
    engine::Log("Purchase: an answer for " + product + ", which was not asked for, grants nothing");
    HideLoading();
    return;
  }
  // Noted before paying: whatever happens next, this transaction is never paid twice.
  PurchaseLedger::NoteGranted(transaction, product);
  if (const Pack* pack = FindPack(product)) {
    if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
    // Units of 0 mean a plain count: the 960 pack adds BigNumber(960, 0).
    Wallet::Change(Currency::Diamond, "+", BigNumber(static_cast<double>(pack->diamonds), 0));
    if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowDiamondAnimation();
    AppsflyerMgr::TrackEvent(pack->event, "1");
  } else if (product == Membership::kProduct) {
    GoldVip::GetGoldVipReward();
    AppsflyerMgr::TrackEvent("vipmembership", "1");
  }
  store.Finish(transaction);
  HideLoading();
}

void PurchaseHandler::OnPurchaseFailed(const std::string& product, platform::PurchaseStore::Answer answer) {
  engine::Log("Purchase: " + product +
              (answer == platform::PurchaseStore::Answer::Cancelled ? " was cancelled" : " failed") + "; nothing granted");
  GameFlags::isAd = false;
  PurchaseLedger::Forget(product);
  if (CanvasManager* hud = CanvasManager::Instance()) hud->memberSubClicked = false;
  HideLoading();
}

void PurchaseHandler::OnRestoreCompleted() {
  HideLoading();
  GoldVip::GoldVipRestore();
}

void PurchaseHandler::OnRestoreFailed() {
  HideLoading();
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowWarning(CanvasManager::LocalText("NoInternet"));
}

}  // namespace game
