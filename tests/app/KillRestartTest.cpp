#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>

#include <sqlite3.h>

#include <regex>

#include "BinaryRun.h"
#include "../support/TestFolder.h"
#include "game/flow/CanvasManager.h"
#include "game/state/XmlManager.h"

namespace app::test {
namespace {

using nlohmann::json;

// Purchases, merges and a sale, each followed by the state the player then sees.
const char* const kScript =
    "frames 3\nstate\nframes 20\n"
    "press mainShopBuyBtn\nframes 60\nstate\npress mainShopBuyBtn\nframes 60\nstate\n"
    "drag slot:0 slot:1\nframes 60\nstate\n"
    "press mainShopBuyBtn\nframes 60\nstate\npress mainShopBuyBtn\nframes 60\nstate\n"
    "drag slot:0 slot:2\nframes 60\nstate\ndrag slot:2 slot:1\nframes 60\nstate\n"
    "press mainShopBuyBtn\nframes 60\nstate\ndrag slot:0 bin\nframes 60\nstate\n"
    "press mainShopBuyBtn\nframes 60\nstate\npress mainShopBuyBtn\nframes 60\nstate\n"
    "drag slot:0 slot:2\nframes 60\nstate\n";

// The same with runners and boosts: a runner sent to the planet, called back and sent again,
// the free speed and automatic-merge grants, and purchases while the laps pay and the automatic
// merges run. The state is printed after every frame, so that whatever a kill leaves, the frame
// it came from is known: income and automatic merges change the state without an action.
std::string RunnerScript() {
  std::string s = "frames 3\nstate\n";
  const char* const actions[] = {
      "press mainShopBuyBtn", "drag slot:0 slot:1", "press UnlockClose",  "press mainShopBuyBtn",
      "press mainShopBuyBtn", "drag slot:0 slot:2", "drag slot:2 slot:1", "press UnlockClose",
      "drag slot:1 planet",   "press speedBtn",     "press freeBtn",      "press BtnClose",
      "press BtnOpenAutoMergePage", "press freeBtn", "press BtnClose",    "press mainShopBuyBtn",
      "press slot:1",         "drag slot:1 planet", "press mainShopBuyBtn", "drag slot:0 bin",
      "press mainShopBuyBtn", "press mainShopBuyBtn"};
  for (const char* a : actions) {
    s += std::string(a) + "\n";
    for (int f = 0; f < 12; ++f) s += "frames 1\nstate\n";
  }
  // Long enough for laps at the boosted speed and an automatic merge.
  for (int f = 0; f < 150; ++f) s += "frames 1\nstate\n";
  return s;
}

// Frames printed one by one after an action, so that every commit is matched by a state.
void Act(std::string& s, const std::string& action, int frames) {
  s += action + "\n";
  for (int f = 0; f < frames; ++f) s += "frames 1\nstate\n";
}

// The later actions, on a rich player with a runner and quests open (MakeRichFolder): the
// offline earnings claimed for an ad, a paid and an ad spin of the dial, a diamond pack bought,
// a finished quest claimed, every mist of the era bought and the evolution with its interlude.
std::string EveryActionScript() {
  std::string s = "frames 3\nstate\nad ready on\nclock +7200\n";
  // The offline check comes five seconds in.
  for (int f = 0; f < 320; ++f) s += "frames 1\nstate\n";
  Act(s, "press getByAdButton", 2);
  Act(s, "ad complete", 12);
  Act(s, "press spin", 2);
  Act(s, "press buyBtn", 200);
  Act(s, "press BtnOk", 2);
  Act(s, "press adsBtn", 2);
  Act(s, "ad complete", 200);
  Act(s, "press BtnOk", 2);
  Act(s, "press BtnClose", 2);
  Act(s, "press diamondAddBtn", 2);
  Act(s, "press BuyDiamond0", 6);
  Act(s, "store complete", 12);
  Act(s, "press DiamondStoreClose", 2);
  Act(s, "press questsBtn", 2);
  Act(s, "press ClaimBtn", 6);
  Act(s, "press QuestsClose", 2);
  for (int m = 0; m < 6; ++m) {
    Act(s, "press BtnEraPanel", 2);
    Act(s, "press BtnNextMist", 2);
    Act(s, "press BtnFull", 3);
  }
  Act(s, "press BtnNext", 2);
  Act(s, "press BtnEvolve", 540);
  return s;
}

// What a save must keep consistent: the board, the wallet, the experience; and the boosts, which
// are saved once a second.
struct Saved {
  std::vector<std::pair<int, int>> board;
  double coins = 0, diamond = 0;
  int exp = 0, allExp = 0;
  float speed = 0, autoMerge = 0;
  // Era, mist, free spins, the store's pending purchase and the quests claimed.
  json rest;
};

double Amount(const json& money) { return money["m"].get<double>() * std::pow(1000.0, money["u"].get<int>()); }

Saved Of(const json& s) {
  Saved v;
  for (const json& b : s["blocks"]) v.board.emplace_back(b["BuildLv"].get<int>(), b["BuildState"].get<int>());
  v.coins = Amount(s["coins"]);
  v.diamond = Amount(s["diamond"]);
  v.exp = s["exp"];
  v.allExp = s["allExp"];
  v.speed = s["boosts"]["speed"];
  v.autoMerge = s["boosts"]["autoMerge"];
  json claimed = json::array();
  for (const json& q : s["quests"])
    if (q["IsGet"] == 1) claimed.push_back(q["TaskId"]);
  v.rest = {s["era"], s["mist"], s["dial"]["adsCount"], s["store"]["pending"], claimed};
  return v;
}

bool Near(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); }

bool SameBoard(const Saved& a, const Saved& b) {
  return a.board == b.board && a.exp == b.exp && a.allExp == b.allExp && a.rest == b.rest;
}

bool Same(const Saved& a, const Saved& b) {
  return SameBoard(a, b) && Near(a.coins, b.coins) && Near(a.diamond, b.diamond);
}

// The restart's first frame drops a waiting gift box (level `box`) onto the first free slot, as
// the game did at some later frame of the reference run: `now` is `then` with that box placed.
Saved WithoutDroppedBox(Saved now, const Saved& then, int box) {
  if (box <= 0 || now.board.size() != then.board.size()) return now;
  for (size_t k = 0; k < then.board.size(); ++k) {
    if (then.board[k] != std::pair<int, int>{0, 0}) continue;
    if (now.board[k] == std::pair<int, int>{box, 0}) now.board[k] = {0, 0};
    break;
  }
  return now;
}

// A boost time saved up to a second before the frame it is compared with, then run down for the
// restart's own frames.
bool BoostsFit(const Saved& now, const Saved& then) {
  auto fits = [](float saved, float at) { return saved >= at - 0.1f && saved <= at + 1.1f; };
  return fits(now.speed, then.speed) && fits(now.autoMerge, then.autoMerge);
}

std::string Show(const Saved& s) {
  std::string out = "[";
  for (auto [lv, st] : s.board) out += std::to_string(lv) + (st ? "r " : " ");
  return out + "] " + s.rest.dump() + " coins " + std::to_string(s.coins) + " diamonds " + std::to_string(s.diamond) + " exp " + std::to_string(s.exp) + "/" +
         std::to_string(s.allExp) + " boosts " + std::to_string(s.speed) + "/" + std::to_string(s.autoMerge);
}

// Frames a kill may find the wallet behind: the timed commit's interval, and one frame.
constexpr int kTimedLag = static_cast<int>(game::CanvasManager::kIdleSaveSeconds * 60) + 1;

int Trials(int ci) {
  // A longer run: TINYARK_KILL_TRIALS=100.
  const char* n = std::getenv("TINYARK_KILL_TRIALS");
  return n ? std::max(1, std::atoi(n)) : ci;
}

// Runs the script once whole for the states the player sees, then `trials` times with a kill at
// a random moment, and checks each restart: no file set aside; the board, wallet and experience
// of one frame the player saw (nothing paid for without the purchase, nothing earned that the
// game had not earned); what the actions did kept once shown; the wallet at most `lagFrames`
// behind the last frame shown (income and countdowns wait for the timed commit of what moves
// with time); the boosts saved within a second of one of those frames.
//
// A kill lands at a random moment, or (atCommits) at commit points spread evenly over all the
// run passes: just before or after a preference commit or a file replacement.
void KillTrials(const std::string& name, const std::string& script, int trials, int lagFrames, bool atCommits = false,
                fs::path (*makeBase)(const fs::path&) = &MakePlayedFolder) {
  const ::TestFolder folder("kill-" + name);
  const fs::path& root = folder.path();
  const fs::path base = makeBase(root);
  ASSERT_TRUE(fs::exists(base / "prefs.sqlite"));

  CopyFolder(base, root / "ref");
  const std::string preload = std::string("LD_PRELOAD=") + TINYARK_KILL_AT_COMMIT;
  const fs::path pointsFile = root / "points.txt";
  const BinaryRun ref = RunBinary(root / "ref", script, root / "ref-run", std::nullopt,
                                  {preload, "TINYARK_COMMIT_POINTS=" + pointsFile.string()});
  ASSERT_EQ(ref.status, 0) << ref.err;
  long points = 0;
  std::ifstream(pointsFile) >> points;
  ASSERT_GT(points, 0) << "the commit points were not counted";
  std::vector<Saved> seen;
  for (const json& s : ref.states) seen.push_back(Of(s));
  ASSERT_GT(seen.size(), 1u);
  ASSERT_NE(Show(seen.back()), Show(seen.front())) << "the script changes what is saved";
  if (std::getenv("TINYARK_KILL_VERBOSE")) std::cout << "from " << Show(seen.front()) << "\nto " << Show(seen.back()) << "\n";

  // Kills land from the first state to just past the last action.
  const double body = ref.seconds - ref.firstState;
  std::mt19937 chance(20261225);
  std::uniform_int_distribution<int> when(0, static_cast<int>(body * 0.8e6));
  double longest = 0;
  int cutMidway = 0;
  for (int t = 0; t < trials; ++t) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path data = root / ("trial" + std::to_string(t));
    CopyFolder(base, data);
    const int us = when(chance);
    const long point = static_cast<long>((static_cast<double>(t) + 0.5) * static_cast<double>(points) / trials);
    const BinaryRun killed =
        atCommits ? RunBinary(data, script, root / "killed", std::nullopt, {preload, "TINYARK_KILL_AT=" + std::to_string(point)})
                  : RunBinary(data, script, root / "killed", std::chrono::microseconds(us));
    SCOPED_TRACE(name + " trial " + std::to_string(t) + ", killed " +
                 (atCommits ? "at commit point " + std::to_string(point) + " of " + std::to_string(points)
                            : "after " + std::to_string(us) + " us") +
                 ", it printed " + std::to_string(killed.states.size()) + " states");
    if (killed.status == -SIGKILL && !killed.states.empty() && killed.states.size() < ref.states.size()) ++cutMidway;
    if (std::getenv("TINYARK_KILL_VERBOSE")) std::cout << us << " us: " << killed.states.size() << " states\n";
    EXPECT_EQ(SetAside(data), std::vector<std::string>{});

    // The gift boxes still to drop, as saved, before the first frame drops one.
    const BinaryRun again = RunBinary(data, "pref BoxLevel\nframes 1\nstate\nquit\n", root / "again");
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_EQ(again.states.size(), 1u) << again.out;
    ASSERT_EQ(again.states[0]["scenes"][0], "mainScene");
    const int box = std::atoi(again.out.c_str() + again.out.find_first_not_of("\"", 0));
    const Saved restarted = Of(again.states[0]);
    const int shown = static_cast<int>(killed.states.size()) - 1;
    int latest = -1, boardLatest = -1;
    bool boostsFit = false;
    Saved now = restarted;
    for (size_t j = 0; j < seen.size(); ++j) {
      now = WithoutDroppedBox(restarted, seen[j], box);
      if (SameBoard(now, seen[j])) boardLatest = static_cast<int>(j);
      if (!Same(now, seen[j])) continue;
      latest = static_cast<int>(j);
      boostsFit = boostsFit || (latest >= shown - lagFrames && BoostsFit(now, seen[j]));
    }
    EXPECT_GE(latest, 0) << "restarted as " << Show(restarted);
    EXPECT_GE(boardLatest, shown) << "restarted as " << Show(restarted);
    EXPECT_GE(latest, shown - lagFrames) << "restarted as " << Show(restarted);
    EXPECT_TRUE(boostsFit) << "restarted as " << Show(restarted);
    if (!killed.states.empty()) {
      EXPECT_GE(restarted.allExp, Of(killed.states.back()).allExp) << Show(restarted);
    }
    EXPECT_EQ(SetAside(data), std::vector<std::string>{});
    fs::remove_all(data);
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::cout << name << " kill trials: " << trials << (atCommits ? " at commit points" : " at random moments")
            << ", cut midway " << cutMidway << " (" << points << " commit points in the run), longest trial "
            << longest * 1000 << " ms\n";
  EXPECT_GT(cutMidway, 0) << "no kill landed inside the script";
}

// A player at level 9 with animal level 8 (quests open), rich in coins and diamonds, a runner on
// the planet (offline earnings), the last check made, and the daily merge quest finished.
fs::path MakeRichFolder(const fs::path& root) {
  const fs::path base = root / "base";
  fs::remove_all(base);
  std::string script = "frames 3\n";
  for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3",
                          "NewPlayerStep4", "NewPlayerStep5", "NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
    script += std::string("pref-set ") + key + " int 1\n";
  for (const char* kv : {"Level int 9", "recent_level_reward int 9", "GetMaxBuildLv int 8", "Coins string 1",
                         "CoinsUnit int 3", "Diamond string 1000"})
    script += std::string("pref-set ") + kv + "\n";
  for (int k = 2; k <= 9; ++k) script += "pref-set level_reward_claimed" + std::to_string(k) + " int 1\n";
  RunBinary(base, script + "press BtnSkip\nframes 10\ndrag slot:0 planet\nwait 6\nquit\n", root / "base-run");
  // The daily merge quest done, written into its record file; the saved copies of the record
  // files all reached their files at the quit, so their rows go.
  const fs::path tasks = base / "TaskInfoXML.xml";
  std::ifstream in(tasks);
  const std::string cipher((std::istreambuf_iterator<char>(in)), {});
  const auto plain = game::XmlManager::Decrypt(cipher);
  if (!plain) return base;
  const std::string text =
      std::regex_replace(*plain, std::regex("(<TaskId>1900</TaskId>\\s*<CurAchieveNum>)[0-9]+"), "$0150");
  std::ofstream(tasks, std::ios::trunc) << game::XmlManager::Encrypt(text);
  sqlite3* db = nullptr;
  if (sqlite3_open((base / "prefs.sqlite").c_str(), &db) == SQLITE_OK) sqlite3_exec(db, "DELETE FROM pending_files", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return base;
}

TEST(KillRestart, AKillAtAnyMomentLeavesAStateThePlayerSaw) {
  // Without runners the coins change only by the actions, so every state printed is one of them.
  KillTrials("actions", kScript, Trials(12), 0);
}

TEST(KillRestart, RunnersAndBoostsKeepWhatTheGameHadEarned) {
  // Laps pay between the half-second commits: a kill may lose up to that much income.
  KillTrials("runners", RunnerScript(), Trials(6), kTimedLag);
}

TEST(KillRestart, AKillAtAnyCommitPointLeavesAStateThePlayerSaw) {
  KillTrials("actions-commits", kScript, Trials(6), 0, true);
}

// Purchases, the dial, the offline claim, quests, mists and the evolution: at random moments and
// at commit points. Laps pay between the half-second commits, as above.
TEST(KillRestart, TheLaterActionsKeepAStateThePlayerSaw) {
  KillTrials("later", EveryActionScript(), Trials(3), kTimedLag, false, &MakeRichFolder);
  KillTrials("later-commits", EveryActionScript(), Trials(3), kTimedLag, true, &MakeRichFolder);
}

}  // namespace
}  // namespace app::test
