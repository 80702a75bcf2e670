#pragma once
#include "engine/Signal.h"
#include "game/ads/RewardedAdListener.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The free-animal offer: a rewarded ad places an animal of the offered level for free.
class FreeAnimalPopup : public HudWindow {
 public:
  engine::Text* TextTitle = nullptr;
  engine::Image* ImageAnimal = nullptr;
  int level = 0;
  // Raised with the level when the ad was watched: whoever owns the board places the animal.
  engine::Signal<int> taken;

  void Show(int lv);
  void WatchAds();
  void CloseView();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void PlaceFree();
  RewardedAdListener ads_;
};

}  // namespace game
