// DataManager: the era and mist rules the income and the merges read.
#include "game/state/DataManager.h"

namespace game {

float DataManager::MistBonus() {
  const int id = CurMistId();
  if (id <= 0) return 0;
  auto it = MistMap.find(id);
  return it == MistMap.end() ? 0.0f : it->second.Bonus;
}

int DataManager::EraLimitedLevel() {
  auto it = EraMap.find(CurEra());
  if (it == EraMap.end() || it->second.ToLevel >= 50) return -1;
  return it->second.ToLevel;
}

}  // namespace game
