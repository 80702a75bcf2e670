#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {
class Node;
}

namespace game {

// The balloon that floats across the HUD; tapping it (or the automatic pop-up queue) opens the
// reward offer: 0 four gift boxes, 1 a five-minute income boost.
class Balloon : public engine::Component, public engine::IPointerClickHandler {
 public:
  int rewardType = 0;
  engine::Node* rewardPage = nullptr;

  static constexpr float kOutOfViewX = -450.0f;

  // The flight the animator flags ask for: across the screen in this many seconds.
  float flightSeconds = 14.0f;
  float flightHeight = 180.0f;  // UI units above the screen centre

  void Start() override;
  void Update() override;
  void OnPointerClick(const engine::PointerEventData& e) override;

  void OpenUfo();
  void ViewReward();
  void ShowRewardPage();
  void StopMoving();
  void PlayingMusic();
  void RandomRewardType();
  bool flying() const { return flying_; }

 private:
  bool flying_ = false;
  float flightElapsed_ = 0;
  float fromX_ = 0, toX_ = 0;
};

}  // namespace game
