/*
 * Runs two clocks for the free animal, and which one moves depends on isFree. While it is 1,
 * _freeAnimalCountdown falls and OpenWindow may show the pop-up once it is below zero; otherwise
 * freeTime climbs until Tick opens the offer again. The buy button is refreshed and animated from
 * here when the offer returns.
 */
#include "game/flow/hud/FreeAnimalOffer.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/board/BlocksManager.h"
#include "game/flow/hud/BuyButton.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"
#include "game/windows/FreeAnimalPopup.h"

namespace game {

int FreeAnimalOffer::FreeBuildLv() {
  // Read every frame; the row only changes with the highest level.
  if (freeBuildLvFor_ != PlayerProgress::Get().getMaxBuildLv) {
    const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey(
        "FreeBuildInfo", "FreeBuild" + std::to_string(PlayerProgress::Get().getMaxBuildLv));
    freeBuildLv_ = CarGlobalKeyValue::GetIntDataByKey(row, "FreeBuildLv", 0);
    freeBuildLvFor_ = PlayerProgress::Get().getMaxBuildLv;
  }
  return freeBuildLv_;
}

bool FreeAnimalOffer::OpenWindow() {
  if (PlayerProgress::Get().isFree != 1) return false;
  const int freeLv = FreeBuildLv();
  engine::Node* window = hud_.FreeAnimalPopup;
  // A countdown of exactly 0 still waits. Free levels under 4 have no offer, and either window
  // flag holds it back.
  if (freeLv < 4 || _freeAnimalCountdown >= 0 || WindowFlags::isUILayer || WindowFlags::isUIOpen || !window ||
      window->activeSelf())
    return false;
  // Offered only when its animal has somewhere to land.
  if (BlocksManager* board = BlocksManager::Instance(); board && !board->HasFreeSlot()) return false;
  auto* popup = window->GetComponent<game::FreeAnimalPopup>();
  if (!popup) return false;
  popup->Show(freeLv);
  return true;
}

void FreeAnimalOffer::Tick(float dt) {
  BuyButton& buy = buy_;
  if (PlayerProgress::Get().isFree == 1) {
    if (FreeBuildLv() < 4) {
      buy.SetAnimator(false);
      return;
    }
    _freeAnimalCountdown -= dt;
    return;
  }
  SessionCounters::Get().freeTime += dt;
  // Both sides are whole seconds, so with 60 the offer waits while freeTime is under 60: 59.9
  // becomes 59 and waits, 60.0 passes.
  if (static_cast<int>(SessionCounters::Get().freeTime) <= static_cast<int>(kFreeOfferReturn) - 1) {
    buy.SetAnimator(false);
    return;
  }
  SessionCounters::Get().freeTime = 0;
  // isFree is set before Refresh, which reads it to choose the ad look.
  PlayerProgress::Get().isFree = 1;
  ManagerUserInfo::SetDataByKey("IsExitFree", 1);
  buy.Refresh();
  if (FreeBuildLv() > 3 && !WindowFlags::isUIOpen) {
    buy.SetAnimator(true);
    if (buy.mainShopBuyBtn)
      if (auto* a = buy.mainShopBuyBtn->GetComponent<engine::Animator>()) a->Play("Anim");
  }
}

}  // namespace game
