/*
 * Adds the running boost's factor to the mist bonus and formats such a factor as a percentage.
 */
#include "game/state/IncomeFactor.h"

#include <cstdio>

#include "game/state/BoostState.h"
#include "game/state/DataManager.h"

namespace game {

float IncomeFactor::Now() { return WithMistBonus(DataManager::MistBonus()); }

float IncomeFactor::WithMistBonus(float mistBonus) { return BoostState::Get().buffIncome + mistBonus; }

std::string IncomeFactor::Percent(float factor) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(factor) * 100.0);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // 4.5 prints as "450.00"; stripping zeros stops at the point, so 450 keeps its own.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s + "%";
}

}  // namespace game
