/*
 * Runs the grant buttons, the time bar and the guide's speech bubble for the boost windows.
 * Derived classes supply the times, keys and grants through virtual methods, and call ShowProgress
 * to keep the display current. Showing the window starts listening for ad results and hiding it
 * stops that. freeCount mirrors whether the saved day allows a free grant, and decides what the
 * shared free and ad button does.
 */
#include "game/windows/BoostWindow.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"
#include "game/presentation/WindowFlags.h"

namespace game {

void BoostWindow::OnShown() {
  // The callbacks hold `this`; OnHidden ends the listening, so results are taken only while the
  // window is shown.
  ads_.Listen(AdPlaceName(), [this]() { OnAdCompleted(); }, [this]() { OnAdSkipped(); });
  UpdateFreeCount();
}

void BoostWindow::OnHidden() {
  ads_.Stop();
  if (dialog) dialog->SetActive(false);
}

std::string BoostWindow::Highlight(const std::string& key) { return "<color=#E38B38>" + LocalText(key) + "</color>"; }

void BoostWindow::ShowDialog() {
  if (dialogConfigs.empty() || !dialog || !dialogText) return;
  if (_randomList.empty())
    for (int i = 0; i < static_cast<int>(dialogConfigs.size()); ++i) _randomList.push_back(i);
  // _dialogIndex starts at INT_MAX, so the first call shuffles too. After a reshuffle the line
  // said last may come up first.
  if (_dialogIndex >= static_cast<int>(_randomList.size())) {
    for (int i = static_cast<int>(_randomList.size()) - 1; i > 0; --i)
      std::swap(_randomList[i], _randomList[engine::Random::Range(0, i + 1)]);
    _dialogIndex = 0;
  }
  dialogText->SetText(LocalText(dialogConfigs[_randomList[_dialogIndex]]));
  dialog->SetActive(true);
  ++_dialogIndex;
  // Without this, a line shown two seconds after another would vanish after one second, when the
  // earlier timer ran out.
  StopRoutine(dialogRoutine_);
  dialogRoutine_ = StartRoutine(HideDialogLater());
}

engine::Routine BoostWindow::HideDialogLater() {
  co_await engine::WaitSeconds{3.0f};
  if (dialog) dialog->SetActive(false);
}

void BoostWindow::UpdateFreeCount() {
  const bool available = BoostGrants::FreeGrantReady(FreeTimeKey(), waitTime);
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
  // The day's midnight is saved, not the moment of the grant: one taken at 23:00 is back just over
  // an hour later, not a day later.
  ManagerUserInfo::SetDataByKey(FreeTimeKey(), std::to_string(BoostGrants::TodayMidnight()));
}

void BoostWindow::BtnBuyCallBack() {
  MainHud* hud = MainHud::Instance();
  SoundManager* s = SoundManager::Instance();
  // Checked before any payment. With a cap of 3600 s and a margin of 300 s, the purchase is
  // refused above 3300 s, where part of the grant would be lost to the cap.
  if (TimeLeft() > TimeLimit() - BuyMargin()) {
    if (s) s->SoundUIClick();
    if (hud) hud->ShowWarning(LocalText(LimitWarningKey()));
    return;
  }
  if (!Purse::Get().diamond.IsBiggerThan(priceNumber)) {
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
  // The glow yields to a layer opened over the window.
  const bool glow = !WindowFlags::isOtherLayerOpen;
  if (effectBtn && effectBtn->activeSelf() != glow) effectBtn->SetActive(glow);
  const long long now = BoostGrants::Now();
  // The bar moves on every call, but the free grant is looked up only once per second.
  if (now == checkedSecond_) return;
  checkedSecond_ = now;
  // Buttons change only when the answer differs from freeCount, which brings the free button back
  // at midnight in an open window.
  if (BoostGrants::FreeGrantReady(FreeTimeKey(), waitTime) != (freeCount > 0)) UpdateFreeCount();
}

}  // namespace game
