#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// A card in the UI that shows one native ad, hidden until an ad is loaded and filled once per
// load. Images take their textures as sprites of their own; the star rating is the fill of
// `rateImage`.
class NativeAds : public engine::Component {
 public:
  engine::Node* rootTrans = nullptr;
  engine::Image* img_mainAds = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Text* t_title = nullptr;
  engine::Text* t_des = nullptr;
  engine::Text* t_install = nullptr;
  engine::Text* t_price = nullptr;
  engine::Image* rateImage = nullptr;
  engine::Image* rateMat = nullptr;
  std::string page = "SpeedUp";

  void Awake() override;
  void Start() override;
  void Update() override;
};

// A native-ad card under `parent` (a UI node), wired and hidden.
engine::Node* BuildNativeAdCard(engine::Node* parent);

}  // namespace game
