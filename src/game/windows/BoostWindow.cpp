#include "game/windows/BoostWindow.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"

namespace game {

void BoostWindow::OnShown() {
  ads_.Listen([this]() { OnAdCompleted(); }, [this]() { OnAdSkipped(); });
  UpdateFreeCount();
}

void BoostWindow::OnHidden() { ads_.Stop(); }

void BoostWindow::UpdateFreeCount() {
  // The saved day starts at local midnight, so the grant returns just after the next one.
  const long long last = ManagerUserInfo::GetLongDataByKey(FreeTimeKey());
  const bool available = last <= 0 || BoostGrants::Now() - last > waitTime;
  freeCount = available ? 1 : 0;
  if (freeBtn) freeBtn->SetActive(available);
  if (adBtn) adBtn->SetActive(!available);
}

void BoostWindow::BtnFreeCallBack() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (freeCount <= 0) {
    ShowRewardedAd();
    return;
  }
  FreeGrant();
  --freeCount;
  if (freeBtn) freeBtn->SetActive(false);
  if (adBtn) adBtn->SetActive(true);
  ManagerUserInfo::SetDataByKey(FreeTimeKey(), std::to_string(BoostGrants::TodayMidnight()));
}

void BoostWindow::BtnBuyCallBack() {
  MainHud* hud = MainHud::Instance();
  SoundManager* s = SoundManager::Instance();
  if (TimeLeft() > TimeLimit() - BuyMargin()) {
    if (s) s->SoundUIClick();
    if (hud) hud->ShowWarning(LocalText(LimitWarningKey()));
    return;
  }
  if (!DataManager::diamond.IsBiggerThan(priceNumber)) {
    if (s) s->SoundUIClick();
    if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
    else if (hud) hud->ShowWarning(LocalText("NoMoreDiamond"));
    return;
  }
  if (s) s->SoundPayCash();
  Wallet::Change(Currency::Diamond, "-", priceNumber);
  PaidGrant();
}

void BoostWindow::ShowProgress() {
  if (progress) progress->fillAmount = std::clamp(TimeLeft() / TimeLimit(), 0.0f, 1.0f);
}

}  // namespace game
