#pragma once

namespace game {

// One player level of the "UserInfo" table.
struct LevelConfig {
  int Level = 0;
  int Exp = 0;
  int MaxBlock = 0;
  int MaxRunning = 0;
  float GoldReward = 0;
  int GlodRewardUnit = 0;
  int Diamond = 0;
  int WaitTime = 0;
};

}  // namespace game
