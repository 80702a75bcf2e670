#pragma once
#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace platform {
class AdNetwork;
}

namespace game {

// The full-screen card that stands for a shown ad, on a canvas above everything: an "Ad" title,
// the seconds left and a close button. Closing early skips the ad; at the end of the countdown
// the ad counts as watched (unless the script driver answers ads itself).
class AdCardView : public engine::Component {
 public:
  float rewardedSeconds = 15;
  float interstitialSeconds = 5;

  engine::Node* card = nullptr;
  engine::Text* title = nullptr;
  engine::Text* countdown = nullptr;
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
  float remaining_ = 0;
  int shownSeconds_ = -1;
};

}  // namespace game
