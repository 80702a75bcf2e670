#pragma once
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
