#pragma once
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/windows/HudWindow.h"
#include "platform/GameServices.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class RankItemView;

// The ranking: the player's own row of the "PointsRank" leaderboard. The rank the services
// report is kept (saved as "UserRank"); without them the saved rank, or "--", stays on show.
class RankView : public HudWindow {
 public:
  static constexpr const char* kLeaderboard = "PointsRank";
  // Seconds the leaderboard has to answer before the waiting card says it did not.
  static constexpr float kAnswerWait = 5.0f;

  engine::Node* content = nullptr;
  RankItemView* userItem = nullptr;
  engine::Text* rankText = nullptr;
  std::vector<engine::Node*> rankItemList;
  std::vector<platform::GameServices::Score> scores;
  bool isLoadRank = false;

  RankView() { setsOtherLayer = true; }
  static engine::Node* Build(engine::Node* layer);

  void OnLocalUserLoaded(const std::string& leaderboardName, const platform::GameServices::Score& score);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  std::string name_;
};

}  // namespace game
