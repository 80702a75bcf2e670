#pragma once
#include "engine/Handle.h"
#include "game/ads/RewardedAdListener.h"
#include "game/board/SuperMergeOffer.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class Animal;

// The super-merge offer that a merge brings up now and then: a rewarded ad turns the merge into a
// jump of two levels (three with probability 0.2), capped at the highest level reached. Closing it
// merges normally; it always ends in exactly one merge.
class SuperMergeView : public HudWindow, public SuperMergeOffer {
 public:
  engine::Text* Name = nullptr;
  engine::Node* Sketch = nullptr;
  engine::Image* left = nullptr;
  engine::Image* center = nullptr;
  engine::Image* right = nullptr;
  int curLevel = 0;
  int finalLevel = 0;
  engine::Node* VideoBtn = nullptr;
  engine::Node* TakeBtn = nullptr;  // takes the jumped animal once the ad was watched
  engine::Node* StartEffect = nullptr;
  engine::Node* MergeEffect = nullptr;

  static engine::Node* Build(engine::Node* layer);

  void SetView(Animal* active, Animal* passive) override;
  void WatchAds();
  void CloseView();
  void ShowAnimation();
  // The level an ad turns the merge into for a draw in [0, 1].
  static int SuperLevel(int curLevel, float draw) { return curLevel + (draw < 0.2f ? 3 : 2); }

  ~SuperMergeView() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::Handle<engine::Node> active_;
  engine::Handle<engine::Node> passive_;
  bool merged_ = false;
  RewardedAdListener ads_;
};

}  // namespace game
