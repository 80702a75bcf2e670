#pragma once
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app::test {

// What is wrong with a `state` line's board, or empty: every runner on the planet has exactly
// one slot record marked running, no empty slot is marked running, and `roleNum` and the income
// per second equal what the runners make.
inline std::string BoardFault(const nlohmann::json& s) {
  std::vector<int> recorded;
  for (const auto& b : s["blocks"]) {
    if (b["BuildState"] != 1) continue;
    if (b["BuildLv"].get<int>() <= 0) return "slot " + b["BlockId"].dump() + " runs with no animal";
    recorded.push_back(b["BuildLv"].get<int>());
  }
  std::vector<int> runners = s["runners"].get<std::vector<int>>();
  std::ranges::sort(recorded);
  std::ranges::sort(runners);
  if (recorded != runners)
    return "running records " + nlohmann::json(recorded).dump() + " but runners " + nlohmann::json(runners).dump();
  if (s["roleNum"].get<int>() != static_cast<int>(runners.size()))
    return "roleNum " + s["roleNum"].dump() + " for " + std::to_string(runners.size()) + " runners";
  auto value = [](const nlohmann::json& m) { return m["m"].get<double>() * std::pow(1000.0, m["u"].get<int>()); };
  const double income = value(s["incomeSec"]), made = value(s["runnersIncome"]);
  if (std::abs(income - made) > 1e-3 * std::max(1.0, made))
    return "income " + std::to_string(income) + " but the runners make " + std::to_string(made);
  return {};
}

}  // namespace app::test
