#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/state/BigNumber.h"
#include "game/state/EraConfig.h"
#include "game/state/FieldMap.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct ModelBuild;

// One entry of the handbook: the era planet of the level, the animal once reached, its name line,
// the marker of the highest level, the link to the next entry and an untaken unlock reward.
class IllustratedHandbookItemView : public engine::Component {
 public:
  engine::Text* EraPlanetNameText = nullptr;
  engine::Image* AnimalIcon = nullptr;
  engine::Image* EraPlanetImage = nullptr;
  engine::Node* InfoIcon = nullptr;
  engine::Node* CurEraTipGameObject = nullptr;
  engine::Node* NextLine = nullptr;
  engine::Node* RewardButton = nullptr;
  engine::Text* RewardValue = nullptr;
  engine::Text* GetReward = nullptr;
  engine::Text* Level = nullptr;
  FieldMap buildConfigInfo;
  EraConfig eraConfig;
  int animalLevel = 0;  // 0 for a level not reached yet
  BigNumber rewardBig;
  // Planet pictures of eras 1 to 4, and last the look of a locked entry.
  static inline const std::vector<std::string> EraPlanetSprite = {"ui/planet1", "ui/planet2", "ui/planet3", "ui/planet4",
                                                                  "ui/mist"};
  // What the handbook does for this entry's taps: the info bubble of a level, and the rewarded
  // ad for a level's open unlock reward.
  std::function<void(int level)> showInfo;
  std::function<void(int level, const BigNumber& reward)> watchAd;

  // One layout: planet on the left for odd levels (`right` false), on the right for even ones.
  static engine::Node* Build(engine::Node* cell, const std::string& name, bool right);

  void InitItemData(const ModelBuild& modelBuild, const EraConfig& era);
  void onClickInfo();
  void WatchAdToGetReward();
};

}  // namespace game
