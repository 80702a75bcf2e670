#pragma once
#include <string>

namespace game {

// Progress of one quest or achievement.
struct ModelTask {
  std::string TaskId;
  int CurAchieveNum = 0;
  int NeedAchieveNum = 0;
  int NeedBuildLv = 0;  // the animal level the quest counts, 0 for any
  int IsGet = 0;        // 1 once the reward was claimed
};

}  // namespace game
