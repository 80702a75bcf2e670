#pragma once
#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace platform {
class AdNetwork;
}

namespace game {

// The full-screen card that stands for a shown ad, on a canvas above everything: the advert of a
// made-up game, marked "Ad", with a ring counting the seconds down and a close mark. Closing
// early skips the ad; at the end of the countdown the ad counts as watched (unless the script
// driver answers ads itself).
class AdCardView : public engine::Component {
 public:
  float rewardedSeconds = 15;
  float interstitialSeconds = 5;

  engine::Node* card = nullptr;
  engine::Text* title = nullptr;    // the made-up game's name
  engine::Text* tagline = nullptr;
  engine::Text* play = nullptr;
  engine::Text* rewardHint = nullptr;
  engine::Text* tag = nullptr;      // "Ad"
  engine::Text* countdown = nullptr;
  engine::Image* ring = nullptr;    // the part of the countdown left
  engine::Node* closeBtn = nullptr;

  AdCardView() = default;
  ~AdCardView() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool shown() const;
  void Close();

 private:
  void ShowFor(platform::AdNetwork& network);
  void ShowSeconds();
  platform::AdNetwork* network_ = nullptr;
  float remaining_ = 0, total_ = 1;
  int shownSeconds_ = -1;
};

}  // namespace game
