#pragma once
#include "engine/Component.h"
#include "game/ads/RewardedAdListener.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

// The won panel's ad button: after a completed rewarded ad the main scene pays the diamonds ×4.
class LevelLoader : public engine::Component {
 public:
  engine::Animator* transitionAnim = nullptr;
  float transitionTime = 0.5f;
  int rewardAdValue = 4;
  engine::Node* Warning = nullptr;

  void ShowRewardAd();

 private:
  RewardedAdListener ad_;
};

}  // namespace game
