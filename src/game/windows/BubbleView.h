#pragma once
#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Text;
}

namespace game {

// The planet's reward bubbles: a multiple of the income per second, eight times as much for a
// rewarded ad.
class BubbleView : public HudWindow {
 public:
  engine::Text* Gains = nullptr;
  engine::Text* WatchGains = nullptr;
  float _factor = 0;
  int _extraFactor = 1;

  void Show(float factor);
  void Claim();
  void WatchAds();
  void CloseView();
  // The free amount for the current income, mist bonus and era.
  BigNumber FreeAmount() const;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  RewardedAdListener ads_;
};

}  // namespace game
