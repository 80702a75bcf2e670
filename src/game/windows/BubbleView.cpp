/*
 * Pays out a coin reward once per appearance, either plain or eightfold after a rewarded ad. Show
 * stores the factor and fills both labels from FreeAmount; a free claim and the ad listener both
 * end in Claim, which works the amount out again and multiplies it by _extraFactor. That field
 * carries the ad's bonus from the listener through Claim into ShowEffect, so it goes back to 1
 * after both have used it.
 */
#include "game/windows/BubbleView.h"

#include "engine/Node.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/MainGame.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/EffectAnimation.h"
#include "game/presentation/effects/FlyCoins.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/Global.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Wallet.h"

namespace game {

BigNumber BubbleView::FreeAmount() const {
  const int era = DataManager::CurEra();
  const auto& scales = Global::earUpLevelScale;
  // Eras count from 1, the table from 0; an era outside the table scales by 1. Income 2, a mist
  // bonus of 0.5, factor 10 and scale 3 give 2 × 1.5 × 10 × 3 = 90 in the income's own units.
  const int scale = era >= 1 && era <= static_cast<int>(scales.size()) ? scales[era - 1] : 1;
  return BigNumber(PlayerProgress::Get().incomeSec.number * (1.0 + DataManager::MistBonus()) * _factor * scale,
                   PlayerProgress::Get().incomeSec.units);
}

void BubbleView::Show(float factor) {
  _factor = factor;
  node()->SetActive(true);
  const BigNumber free = FreeAmount();
  if (Gains) Gains->SetText(free.ToString());
  // The 8 has to match the _extraFactor set by the ad listener, or the label promises another sum
  // than Claim pays.
  if (WatchGains) WatchGains->SetText(BigNumber(free.number * 8, free.units).ToString());
}

void BubbleView::OnShown() {
  claimed_ = false;
  _extraFactor = 1;
  ads_.Listen(AdPlace::Bubble,
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        GameFlags::isAd = false;
        _extraFactor = 8;
        Claim();
      },
      []() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        GameFlags::isAd = false;
      });
}

void BubbleView::OnHidden() { ads_.Stop(); }

void BubbleView::Claim() {
  // One payment per appearance: a second tap, or an ad answer after the free claim, pays nothing.
  if (claimed_ || !node()->activeSelf()) {
    // Drops an ad's factor of 8 that arrived too late, so that it doesn't carry over into a later
    // claim.
    _extraFactor = 1;
    return;
  }
  claimed_ = true;
  const BigNumber free = FreeAmount();
  BigNumber pay(free.number * _extraFactor, free.units);
  MainHud* hud = MainHud::Instance();
  Wallet::Change(Currency::Coins, "+", pay);
  // Read while the window is still open; the effect starts after it closes.
  const glm::vec3 from = target ? target->WorldPosition() : node()->WorldPosition();
  CloseView();
  ShowEffect(from);
  if (hud) hud->ShowPrompt(0, pay.ToString());
  if (MainGame* g = MainGame::Instance()) g->ProduceBubble(true);
  _extraFactor = 1;
}

void BubbleView::WatchAds() {
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::Bubble));
}

void BubbleView::CloseView() { Close(); }

void BubbleView::ShowEffect(glm::vec3 from) {
  if (FlyCoins* fly = FlyCoins::Main()) fly->ToCounter(from, _extraFactor > 1 ? 16 : 8);
  // A sparkle follows the coins and makes the counter pulse; it lives two seconds.
  MainHud* hud = MainHud::Instance();
  if (!hud || !hud->EffectLayer || !hud->CoinRef) return;
  engine::Node* fx = hud->EffectLayer->AddUIChild("BubbleClaimEffect");
  fx->SetActive(false);
  fx->rect.sizeDelta = {160, 160};
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  ps->color = engine::Color::Rgb(255, 220, 90);
  ps->count = 18;
  ps->duration = 1.5f;
  auto* anim = fx->AddComponent<EffectAnimation>();
  anim->ps = ps;
  anim->target = hud->CoinRef;
  anim->counterAnimation = hud->coinAnimation;
  anim->iconAnimation = hud->coinimgAnimation;
  fx->SetWorldPosition(from);
  fx->SetActive(true);
  // The handle is tested because the node may be gone before the two seconds are up.
  engine::Engine::Instance().tweens().DelayedCall(2.0f, [h = engine::Handle<engine::Node>(fx)]() {
    if (h) h->Destroy();
  }, fx);
}

}  // namespace game
