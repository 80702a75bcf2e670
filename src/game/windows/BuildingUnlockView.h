#pragma once
#include <string>

#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The new-animal window: shown when a merge reaches a level never reached before; pays a coin
// reward, doubled for a rewarded ad. A reward left here stays claimable from the handbook.
class BuildingUnlockView : public HudWindow {
 public:
  engine::Text* animalName = nullptr;
  engine::Image* progressSpeed = nullptr;
  engine::Image* progressIncome = nullptr;
  engine::Image* center = nullptr;
  engine::Node* rays = nullptr;  // turns behind the animal
  FieldMap buildConfigInfo;
  bool isShowCon = false;  // the unlock also opens a feature (quests at 8, boosts at 10)
  std::string SpriteDaily = "ui/daily";
  std::string SpriteTime = "ui/timekeeper";
  engine::Text* animalDes = nullptr;
  engine::Text* rewardValue = nullptr;
  engine::Text* des1 = nullptr;
  engine::Text* claimValue = nullptr;
  engine::Node* dialogBox = nullptr;
  engine::Text* dialogText = nullptr;
  BigNumber rewardBig;
  BigNumber claimBig;
  bool isLevelBiggerSix = false;
  int unlockLevel = 0;

  static engine::Node* Build(engine::Node* layer);

  void InitView(int level);
  void WatchAdToGetReward();
  void ClaimReward();

  void Update() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  // Pays `amount`, marks the reward taken and closes; once per opening.
  void Pay(const BigNumber& amount);
  bool paid_ = false;
  RewardedAdListener ads_;
};

}  // namespace game
