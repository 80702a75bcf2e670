#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>

#include "BinaryRun.h"

namespace app::test {
namespace {

using nlohmann::json;

// Purchases, merges and a sale, each followed by the state the player then sees. No runners:
// without laps the coins change only by these actions, so every saved state is one of them.
const char* const kScript =
    "frames 3\nstate\nframes 20\n"
    "press mainShopBuyBtn\nframes 60\nstate\npress mainShopBuyBtn\nframes 60\nstate\n"
    "drag slot:0 slot:1\nframes 60\nstate\n"
    "press mainShopBuyBtn\nframes 60\nstate\npress mainShopBuyBtn\nframes 60\nstate\n"
    "drag slot:0 slot:2\nframes 60\nstate\ndrag slot:2 slot:1\nframes 60\nstate\n"
    "press mainShopBuyBtn\nframes 60\nstate\ndrag slot:0 bin\nframes 60\nstate\n"
    "press mainShopBuyBtn\nframes 60\nstate\npress mainShopBuyBtn\nframes 60\nstate\n"
    "drag slot:0 slot:2\nframes 60\nstate\n";

// What a save must keep consistent: the board, the wallet, the experience.
struct Saved {
  std::vector<std::pair<int, int>> board;
  double coins = 0;
  int exp = 0, allExp = 0;
};

Saved Of(const json& s) {
  Saved v;
  for (const json& b : s["blocks"]) v.board.emplace_back(b["BuildLv"].get<int>(), b["BuildState"].get<int>());
  v.coins = s["coins"]["m"].get<double>() * std::pow(1000.0, s["coins"]["u"].get<int>());
  v.exp = s["exp"];
  v.allExp = s["allExp"];
  return v;
}

bool Same(const Saved& a, const Saved& b) {
  return a.board == b.board && std::abs(a.coins - b.coins) <= 1e-6 * std::max(1.0, std::abs(b.coins)) &&
         a.exp == b.exp && a.allExp == b.allExp;
}

std::string Show(const Saved& s) {
  std::string out = "[";
  for (auto [lv, st] : s.board) out += std::to_string(lv) + (st ? "r " : " ");
  return out + "] coins " + std::to_string(s.coins) + " exp " + std::to_string(s.exp) + "/" + std::to_string(s.allExp);
}

int Trials() {
  // A longer run: TINYARK_KILL_TRIALS=100.
  const char* n = std::getenv("TINYARK_KILL_TRIALS");
  return n ? std::max(1, std::atoi(n)) : 12;
}

TEST(KillRestart, AKillAtAnyMomentLeavesAStateThePlayerSaw) {
  const fs::path root = fs::temp_directory_path() / ("tinyark-kill-" + std::to_string(::getpid()));
  const fs::path base = MakePlayedFolder(root);
  ASSERT_TRUE(fs::exists(base / "prefs.sqlite"));

  // The run without a kill gives every state the player sees, and how long the run takes.
  CopyFolder(base, root / "ref");
  const BinaryRun ref = RunBinary(root / "ref", kScript, root / "ref-run");
  ASSERT_EQ(ref.status, 0) << ref.err;
  ASSERT_EQ(ref.states.size(), 13u);
  std::vector<Saved> seen;
  for (const json& s : ref.states) seen.push_back(Of(s));
  ASSERT_GT(seen.back().allExp, seen.front().allExp) << "the script merges";

  // Kills land from the first state to just past the last action.
  const double body = ref.seconds - ref.firstState;
  std::mt19937 chance(20261225);
  std::uniform_int_distribution<int> when(0, static_cast<int>(body * 0.8e6));
  double longest = 0;
  int cutMidway = 0;
  const int trials = Trials();
  for (int t = 0; t < trials; ++t) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path data = root / ("trial" + std::to_string(t));
    CopyFolder(base, data);
    const int us = when(chance);
    const BinaryRun killed = RunBinary(data, kScript, root / "killed", std::chrono::microseconds(us));
    SCOPED_TRACE("trial " + std::to_string(t) + ", killed after " + std::to_string(us) + " us, it printed " +
                 std::to_string(killed.states.size()) + " states");
    if (killed.status == -SIGKILL && !killed.states.empty() && killed.states.size() < ref.states.size()) ++cutMidway;
    if (std::getenv("TINYARK_KILL_VERBOSE")) std::cout << us << " us: " << killed.states.size() << " states\n";
    EXPECT_EQ(SetAside(data), std::vector<std::string>{});

    const BinaryRun again = RunBinary(data, "frames 3\nstate\nquit\n", root / "again");
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_EQ(again.states.size(), 1u) << again.out;
    const Saved now = Of(again.states[0]);
    // One of the states the player saw, whole: coins paid go with the animal bought, a merge's
    // animal with its experience. None from before what the killed run had already shown.
    int latest = -1;
    for (size_t j = 0; j < seen.size(); ++j)
      if (Same(now, seen[j])) latest = static_cast<int>(j);
    EXPECT_GE(latest, 0) << "restarted as " << Show(now);
    EXPECT_GE(latest, static_cast<int>(killed.states.size()) - 1) << "restarted as " << Show(now);
    if (!killed.states.empty()) {
      EXPECT_GE(now.allExp, Of(killed.states.back()).allExp) << Show(now);
    }
    EXPECT_EQ(SetAside(data), std::vector<std::string>{});
    fs::remove_all(data);
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::cout << "kill trials: " << trials << ", cut midway " << cutMidway << ", longest trial " << longest * 1000
            << " ms\n";
  EXPECT_GT(cutMidway, 0) << "no kill landed inside the script";
  fs::remove_all(root);
}

}  // namespace
}  // namespace app::test
