// DataManager: the era and mist rules the income and the merges read.
#include "game/state/DataManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Log.h"

namespace game {

namespace {
const std::map<int, MistConfig>& Mists() { return GameTables::Get().MistMap; }
}  // namespace

float DataManager::MistBonus() {
  const int id = CurMistId();
  if (id <= 0) return 0;
  auto it = Mists().find(id);
  return it == Mists().end() ? 0.0f : it->second.Bonus;
}

int DataManager::GetMistCountOfEra(int era) {
  std::map<int, int>& counts = GameTables::Get().EraMistCountMap;
  auto cached = counts.find(era);
  if (cached != counts.end()) return cached->second;
  int count = 0;
  // Bounded: the chain is shipped data and must not hang the start on a loop.
  for (int id = era * 100; id != -1 && count < 100;) {
    auto it = Mists().find(id);
    if (it == Mists().end() || it->second.Era != era) break;
    ++count;
    id = it->second.NextId;
  }
  // Asked before the tables are read, a count of 0 is not kept: it would make every era look
  // complete for the rest of the run.
  if (!Mists().empty()) counts[era] = count;
  return count;
}

int DataManager::EraLimitedLevel() {
  const auto& eras = GameTables::Get().EraMap;
  auto it = eras.find(CurEra());
  if (it == eras.end() || it->second.ToLevel >= 50) return -1;
  return it->second.ToLevel;
}

void DataManager::UnlockEra() { SetCurEra(CurEra() + 1); }

void DataManager::UnlockMist() {
  const int next = GetNextMistId(-1);
  if (next == -1 || !Mists().count(next)) {
    engine::Log("DataManager: no mist after " + std::to_string(CurMistId()));
    return;
  }
  SetCurMistId(next);
}

std::optional<BigNumber> DataManager::GetMistUpgradePrice(int id) {
  auto it = Mists().find(GetNextMistId(id));
  if (it == Mists().end()) return std::nullopt;
  return BigNumber(it->second.Price, it->second.PriceUnit);
}

int DataManager::GetUnlockedMistCount() {
  const int id = CurMistId();
  const int first = CurEra() * 100;
  if (id <= 0 || id < first) return 0;
  return id - first + 1;
}

int DataManager::GetNextMistId(int id) {
  if (id == -1) id = CurMistId();
  if (id == 0) return 100;
  auto it = Mists().find(id);
  return it == Mists().end() ? -1 : it->second.NextId;
}

int DataManager::GetLastMistID(int id) {
  int last = 0;
  for (const auto& [key, mist] : Mists())
    if (mist.NextId == id) last = key;
  return last;
}

bool DataManager::IsEraComplete() { return GetUnlockedMistCount() == GetMistCountOfEra(CurEra()); }

void DataManager::CheckEraAndMist() {
  const int era = CurEra();
  if (era < 1 || era > MaxEra) {
    const int fixed = std::clamp(era, 1, MaxEra);
    engine::Log("DataManager: saved era " + std::to_string(era) + " is outside 1.." + std::to_string(MaxEra) +
                "; era " + std::to_string(fixed) + " is used");
    SetCurEra(fixed);
  }
  // In era e the current mist is the last one of era e - 1 (none in era 1) or one of era e.
  const int e = CurEra();
  std::vector<int> allowed{e == 1 ? 0 : GetLastMistID(e * 100)};
  for (int id = e * 100, n = GetMistCountOfEra(e); n > 0; --n) {
    allowed.push_back(id);
    id = Mists().at(id).NextId;
  }
  const int id = CurMistId();
  if (std::find(allowed.begin(), allowed.end(), id) != allowed.end()) return;
  // The nearest allowed mist not past the saved one: a save never gains mists it did not buy.
  int fixed = allowed.front();
  for (int a : allowed)
    if (a <= id) fixed = a;
  engine::Log("DataManager: saved mist " + std::to_string(id) + " cannot be current in era " + std::to_string(e) +
              "; mist " + std::to_string(fixed) + " is used");
  SetCurMistId(fixed);
}

}  // namespace game
