// End-to-end: the exchange, the bubbles (free and for an ad), the profile with the music switch,
// a restart, the ranking and the more-games tabs, played by the real binary through
// tests/app/scripts/windows_first_run.txt and windows_second_run.txt on one data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Starts the binary on dir/data, sends its output to files in dir, then parses standard output
// with one JSON value expected per line. A line that is not JSON makes json::parse throw, which
// fails the test. The data folder is not cleared here, so a second call with the same dir starts
// from the saves of the first.
std::vector<json> Play(const fs::path& dir, const std::string& script) {
  const fs::path file = fs::path(TINYARK_SOURCE_DIR) / "tests" / "app" / "scripts" / script;
  const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang en --data-dir " +
                          (dir / "data").string() + " --script " + file.string() + " >" + (dir / "out").string() +
                          " 2>" + (dir / "err").string();
  // std::system returns a wait status, not an exit code. A run ended by a signal counts as -1, so
  // a crash fails the check as well.
  const int rc = std::system(cmd.c_str());
  EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0) << script;
  std::vector<json> states;
  std::ifstream out(dir / "out");
  for (std::string line; std::getline(out, line);) states.push_back(json::parse(line));
  return states;
}

// The value of a money field at the units-0 scale.
double Value(const json& money) { return money["m"].get<double>() * std::pow(1000.0, money["u"].get<int>()); }

bool Open(const json& state, const std::string& window) {
  for (const json& w : state["windows"])
    if (w == window) return true;
  return false;
}

TEST(WindowsPlayThrough, ExchangeBubblesProfileMusicAcrossARestartRankingAndTabs) {
  const ::TestFolder folder("windows");
  const fs::path& dir = folder.path();

  const std::vector<json> first = Play(dir, "windows_first_run.txt");
  // Stops here on a wrong count, because the references below index the states by their order in
  // the script.
  ASSERT_EQ(first.size(), 10u);
  const json &start = first[0], &chosen = first[1], &paid = first[2], &max = first[3];
  EXPECT_GT(Value(start["incomeSec"]), 0);  // a runner earns, so the bubbles pay
  EXPECT_EQ(Value(chosen["exchange"]["amount"]), 3000);
  // 30 million for 3,000 is 10,000 coins for each one bought. At that rate the 2,000 checked below
  // costs 20 million, which is why a little over 20 million buys no more than that.
  EXPECT_EQ(Value(chosen["exchange"]["cost"]), 30e6);
  EXPECT_TRUE(chosen["exchange"]["canExchange"].get<bool>());
  EXPECT_NEAR(Value(start["coins"]) - Value(paid["coins"]), 30e6, 1);
  // An exact match, so the run has to start with no path coins.
  EXPECT_EQ(Value(paid["pathCoins"]), 3000);
  EXPECT_EQ(Value(paid["exchange"]["amount"]), 0);
  EXPECT_FALSE(paid["exchange"]["canExchange"].get<bool>());
  // What is left (a little over 20 million) pays for 2,000: whole units one step down.
  EXPECT_EQ(Value(max["exchange"]["amount"]), 2000);

  const json &bubble = first[4], &claimed = first[5], &adClaimed = first[6];
  EXPECT_TRUE(Open(bubble, "BubbleView"));
  EXPECT_GT(bubble["bubble"]["factor"].get<double>(), 0);
  EXPECT_FALSE(Open(claimed, "BubbleView"));
  EXPECT_TRUE(claimed["bubble"]["claimed"].get<bool>());
  // Compared by order only, since a runner also earns between the two states. The claimed flag
  // above is what ties the gain to the bubble.
  EXPECT_GT(Value(claimed["coins"]), Value(bubble["coins"]));
  EXPECT_FALSE(Open(adClaimed, "BubbleView"));
  EXPECT_GT(Value(adClaimed["coins"]), Value(claimed["coins"]));
  EXPECT_TRUE(adClaimed["effects"]["pools"].contains("Fx_item_coins"));  // coins flew to the counter

  const json &profile = first[7], &glory = first[8], &musicOff = first[9];
  EXPECT_TRUE(Open(profile, "UserInfoView"));
  EXPECT_EQ(profile["profile"]["rank"], "--");
  EXPECT_EQ(glory["profile"]["page"], 1);
  EXPECT_EQ(glory["profile"]["collect"], "Collected: 0/10");
  // The music has to be playing just before the switch, or the next check would pass without the
  // switch doing anything.
  EXPECT_TRUE(glory["profile"]["musicPlaying"].get<bool>());
  EXPECT_FALSE(musicOff["profile"]["musicPlaying"].get<bool>());
  EXPECT_EQ(musicOff["profile"]["soundMusic"], 0);

  // Uses the same dir, so the saves of the first run carry over. Clearing the data between the two
  // calls would lose the music setting checked next.
  const std::vector<json> second = Play(dir, "windows_second_run.txt");
  // The states are already in memory, and removing the folder ahead of the ASSERT cleans up even
  // when the count is wrong.
  fs::remove_all(dir);
  ASSERT_EQ(second.size(), 7u);
  EXPECT_FALSE(second[0]["profile"]["musicPlaying"].get<bool>());  // still off after the restart
  EXPECT_FALSE(second[1]["profile"]["musicToggleOn"].get<bool>());
  const json &noServices = second[2], &asked = second[3], &answered = second[4];
  EXPECT_EQ(noServices["rank"]["shown"], "--");
  EXPECT_EQ(noServices["rank"]["name"], "You");
  EXPECT_EQ(noServices["rank"]["rowRank"], "--");
  EXPECT_EQ(asked["rank"]["name"], "Mia");
  // The name is there before the rank: this state shows Mia while loaded is still false, and the
  // medal and rank 2 are checked one state later.
  EXPECT_FALSE(asked["rank"]["loaded"].get<bool>());
  EXPECT_EQ(answered["rank"]["medal"], "ui/medal2");
  EXPECT_EQ(answered["rank"]["shown"], "2");
  EXPECT_EQ(answered["rank"]["saved"], 2);
  const json &more = second[5], &locked = second[6];
  EXPECT_TRUE(more["moreLayer"]["open"].get<bool>());
  EXPECT_EQ(more["moreLayer"]["page"], 2);
  // Pages count from zero, so page 2 goes with the third entry being the one that is on.
  EXPECT_EQ(more["moreLayer"]["tabs"], json::parse("[false, false, true]"));
  EXPECT_EQ(locked["warning"], "Daily quests open at Animal Lv. 8");
}

}  // namespace
