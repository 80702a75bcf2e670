#pragma once
#include <string>

namespace game {

// The purchase history of one animal level.
struct ModelBuild {
  int BuildLv = 0;
  std::string BuildId;
  int BuyNum = 0;          // bought with coins; raises the next price
  int HistoryHaveNum = 0;  // ever owned
};

}  // namespace game
