#include "game/windows/BubbleView.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/MainGame.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/Global.h"
#include "game/state/Wallet.h"

namespace game {

BigNumber BubbleView::FreeAmount() const {
  const int era = DataManager::CurEra();
  const auto& scales = Global::earUpLevelScale;
  const int scale = era >= 1 && era <= static_cast<int>(scales.size()) ? scales[era - 1] : 1;
  return BigNumber(DataManager::incomeSec.number * (1.0 + DataManager::MistBonus()) * _factor * scale,
                   DataManager::incomeSec.units);
}

void BubbleView::Show(float factor) {
  _factor = factor;
  node()->SetActive(true);
  const BigNumber free = FreeAmount();
  if (Gains) Gains->SetText(free.ToString());
  if (WatchGains) WatchGains->SetText(BigNumber(free.number * 8, free.units).ToString());
}

void BubbleView::OnShown() {
  ads_.Listen(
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
  const BigNumber free = FreeAmount();
  BigNumber pay(free.number * _extraFactor, free.units);
  MainHud* hud = MainHud::Instance();
  Wallet::Change(Currency::Coins, "+", pay);
  CloseView();
  if (hud) hud->ShowPrompt(0, pay.ToString());
  if (MainGame* g = MainGame::Instance()) g->ProduceBubble(true);
  _extraFactor = 1;
}

void BubbleView::WatchAds() {
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::Bubble));
}

void BubbleView::CloseView() { Close(); }

}  // namespace game
