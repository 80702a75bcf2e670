/*
 * Builds the rating window, decides when it may come up and pays the diamonds. OfferAfterUnlock
 * queues the window by its registry name; its buttons then either close it with the answer "later"
 * or pass the static RateGameUserAction to the store. That callback needs no window, because it
 * touches just static state and the wallet.
 */
#include "game/windows/RateGameManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Wallet.h"
#include "game/windows/WindowRegistry.h"
#include "platform/StoreReview.h"

namespace game {

using namespace hud;

engine::Node* RateGameManager::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild(kName);
  auto* view = win->AddComponent<RateGameManager>();
  engine::Node* panel = WindowFrame(win, LocalText("RateTitle"), {580, 560}, nullptr, [view]() { view->RateGameLaterCallBack(); });
  Picture(panel, "Stars", "ui/stars", {0, 110}, {140, 140});
  Label(panel, "RateText", LocalText("RateText"), {0, -20}, {500, 110}, 28, Palette::kInk);
  engine::Button* rate = MakeButton(panel, "RateBtn", "ui/button_green", {0, -130}, {320, 86}, [view]() { view->ClickOpenRateView(); });
  Picture(rate->node(), "Diamond", "ui/diamond", {-110, 0}, {44, 44});
  Label(rate->node(), "RateBtnText", LocalText("RateButton"), {20, 0}, {220, 70}, 30);
  engine::Button* later = MakeButton(panel, "RateLaterBtn", "ui/button_grey", {0, -225}, {240, 70},
                                     [view]() { view->RateGameLaterCallBack(); });
  Label(later->node(), "RateLaterText", LocalText("RateLater"), {0, 0}, {220, 60}, 26);
  win->SetActive(false);
  return win;
}

void RateGameManager::Awake() {
  // A second copy destroys its own node and leaves the first registered; OnDestroy compares the
  // pointer so that the copy's end does not clear the first one.
  if (instance_ && instance_ != this) {
    node()->Destroy();
    return;
  }
  instance_ = this;
}

void RateGameManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

// Needs animal level 7 or more and at least two levels since the last offer: with "ShowRateLv" at
// 7, level 8 gives 1 and is refused, level 9 gives 2 and passes.
bool RateGameManager::OfferAfterUnlock(int maxBuildLv) {
  if (!platform::StoreReview::Instance().CanRequestRating() || maxBuildLv <= 6 ||
      maxBuildLv - ManagerUserInfo::GetIntDataByKey("ShowRateLv") <= 1)
    return false;
  WindowRegistry* r = WindowRegistry::Instance();
  if (!r || !r->Find(kName)) return false;
  engine::Log("============123");
  // Saved before the window is queued, so "later" also counts as an offer and the two-level wait
  // starts again.
  ManagerUserInfo::SetDataByKey("ShowRateLv", maxBuildLv);
  ManagerUserInfo::SaveData();
  r->Queue(kName);
  return true;
}

void RateGameManager::OpenCallBack() { node()->SetActive(true); }

void RateGameManager::CloseCallBack() { Close(); }

void RateGameManager::RateGameLaterCallBack() {
  answer = "later";
  CloseCallBack();
}

void RateGameManager::ClickOpenRateView() {
  platform::StoreReview& store = platform::StoreReview::Instance();
  // A store that refuses leaves the window open and the answer unchanged.
  if (!store.CanRequestRating()) return;
  store.RequestRating(&RateGameManager::RateGameUserAction);
  answer = "asked";
  CloseCallBack();
}

void RateGameManager::RateGameUserAction() {
  // Disabled before paying: a second success can find nothing more to give.
  platform::StoreReview& store = platform::StoreReview::Instance();
  if (store.disabled()) return;
  store.DisableFurtherRequests();
  answer = "rated";
  Wallet::Change(Currency::Diamond, "+", BigNumber(kRewardDiamonds, 0));
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  if (MainHud* hud = MainHud::Instance()) hud->ShowDiamondAnimation();
}

}  // namespace game
