#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/state/BigNumber.h"
#include "game/state/ModelTask.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {


// One quest of the quest window: its description, progress and reward, or its claim button
// once finished.
class CarQuestItemView : public engine::Component {
 public:
  engine::Text* descriptionText = nullptr;
  engine::Text* progressText = nullptr;
  engine::Image* RewardIcon = nullptr;
  engine::Text* RewardText = nullptr;
  engine::Image* progressImg = nullptr;
  engine::Node* ClaimBtn = nullptr;
  engine::Node* reward = nullptr;
  engine::Text* badgeText = nullptr;
  engine::Image* rewardSmallIcon = nullptr;  // beside the amount while unfinished
  int rewardType = 0;
  BigNumber rewardNum{0, 0};
  ModelTask info;
  std::string SpriteDiamond = "ui/diamond";
  std::string SpriteBottle = "ui/coin";
  // Badge pictures of the ranking achievements, named "1" to "10".
  std::vector<std::pair<std::string, std::string>> SpriteBadges;
  std::map<std::string, std::string> _badgeMap;
  // The list's refresh after a claim; given by the quests window.
  std::function<void()> claimed;

  // Ids of the three kinds.
  static bool IsDaily(const std::string& taskId);
  static bool IsRanking(const std::string& taskId);
  static bool IsAchievement(const std::string& taskId);
  // A ranking achievement counts as done while the rank is above 0 and within its need.
  static bool RankDone(const ModelTask& task);
  // Finished and not yet claimed.
  static bool Claimable(const ModelTask& task);
  // Whether any quest can be claimed now (nothing before animal level 8).
  static bool AnyClaimable();
  static void ShowMarkers(bool on);

  void InitData(const ModelTask& taskModel);
  void GetReward();
  void GetCoins();
  void GetDiamond();
};

}  // namespace game
