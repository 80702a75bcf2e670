// DataManager: the era and mist rules the income and the merges read.
#include "game/state/DataManager.h"

namespace game {

float DataManager::MistBonus() {
  const int id = CurMistId();
  if (id <= 0) return 0;
  auto it = MistMap.find(id);
  return it == MistMap.end() ? 0.0f : it->second.Bonus;
}

int DataManager::GetMistCountOfEra(int era) {
  auto cached = EraMistCountMap.find(era);
  if (cached != EraMistCountMap.end()) return cached->second;
  int count = 0;
  // Bounded: the chain is shipped data and must not hang the start on a loop.
  for (int id = era * 100; id != -1 && count < 100;) {
    auto it = MistMap.find(id);
    if (it == MistMap.end() || it->second.Era != era) break;
    ++count;
    id = it->second.NextId;
  }
  EraMistCountMap[era] = count;
  return count;
}

int DataManager::EraLimitedLevel() {
  auto it = EraMap.find(CurEra());
  if (it == EraMap.end() || it->second.ToLevel >= 50) return -1;
  return it->second.ToLevel;
}

}  // namespace game
