#pragma once
#include <glm/glm.hpp>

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
  // Coins fly from the claim button to the counter.
  void ShowEffect(glm::vec3 from);
  // The free amount for the current income, mist bonus and era.
  BigNumber FreeAmount() const;
  // Whether this appearance of the bubbles was already paid.
  bool claimed() const { return claimed_; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  RewardedAdListener ads_;
  bool claimed_ = false;

 public:
  engine::Node* target = nullptr;  // the claim effect, copied for each claim
};

}  // namespace game
