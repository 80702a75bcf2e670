// End-to-end runs of the real binary over what a new player could not tell from the screen: why
// two equal runners do not merge, and a tall phone's notch over the level badge.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/TestFolder.h"

namespace {

using nlohmann::json;

// A player past every lesson at player level 3 (three runner places) with coins for two animals.
const std::string kPlayerLevelThree =
    "pref-set NewPlayer int 1\npref-set NewPlayerStep0 int 1\npref-set NewPlayerStep1 int 1\n"
    "pref-set NewPlayerStep2 int 1\npref-set NewPlayerStep3 int 1\npref-set NewPlayerStep4 int 1\n"
    "pref-set NewPlayerStep5 int 1\npref-set NewPlayerExtraBoosts int 1\npref-set NewPlayerExtraMist int 1\n"
    "pref-set NewPlayerExtraShop int 1\npref-set Coins string 20\npref-set CoinsUnit int 1\n"
    "pref-set Level int 3\npref-set recent_level_reward int 3\npref-set level_reward_claimed2 int 1\n"
    "pref-set level_reward_claimed3 int 1\nwait 1\npress BtnSkip\nwait 1\n";

class HintAndScreenPlay : public ::testing::Test {
 protected:
  // The `state` and `nodes` lines of one run on a fresh data folder.
  std::vector<json> Play(const std::string& script, const std::string& options = "") {
    std::ofstream(folder_ / "script.txt") << script;
    const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang en " + options + " --data-dir " +
                            (folder_ / ("data" + std::to_string(++runs_))).string() + " --script " +
                            (folder_ / "script.txt").string() + " >" + (folder_ / "out").string() + " 2>" +
                            (folder_ / "err").string();
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0);
    std::vector<json> lines;
    std::ifstream out(folder_ / "out");
    for (std::string line; std::getline(out, line);) {
      json j = json::parse(line, nullptr, false);
      if (j.is_object()) lines.push_back(std::move(j));
    }
    return lines;
  }
  static json RectOf(const json& nodes, const std::string& name) {
    for (const json& n : nodes["nodes"])
      if (n["name"] == name) return n["rect"];
    return nullptr;
  }

  TestFolder folder_{"hint-screen"};
  int runs_ = 0;
};

// Both level-1 animals run: neither can be picked up, so the idle hint taps one and says why;
// once one is called back the line goes, and the next hint is the usual one without it.
TEST_F(HintAndScreenPlay, TwoEqualRunnersGetTheHintThatARunnerIsCalledBackWithATap) {
  const auto lines = Play(kPlayerLevelThree +
                          "press mainShopBuyBtn\nframes 5\ndrag slot:0 planet\nframes 30\ndrag slot:1 planet\nframes 30\n"
                          "wait 62\nstate\npress slot:0\nframes 5\nstate\nwait 62\nstate\n");
  ASSERT_EQ(lines.size(), 3u);
  const json &pair = lines[0], &back = lines[1], &later = lines[2];
  ASSERT_EQ(pair["roleNum"], 2);
  EXPECT_TRUE(pair["hint"]["started"].get<bool>());
  EXPECT_EQ(pair["hint"]["tip"], "Running animals can't be picked up: tap one to call it back, then merge");
  EXPECT_EQ(back["roleNum"], 1);
  EXPECT_TRUE(back["hint"]["tip"].is_null());
  EXPECT_TRUE(later["hint"]["started"].get<bool>());
  EXPECT_TRUE(later["hint"]["tip"].is_null()) << "one runner left, nothing to explain";
}

// A 9:19.5 phone keeps its top band for the notch: the level badge and the counters sit below
// it, where on 9:16 they meet the top edge.
TEST_F(HintAndScreenPlay, OnATallScreenTheTopRowKeepsClearOfTheNotch) {
  const std::string script = kPlayerLevelThree + "nodes\n";
  const auto tall = Play(script, "--screen 1080x2340");
  const auto usual = Play(script);
  ASSERT_EQ(tall.size(), 1u);
  ASSERT_EQ(usual.size(), 1u);
  for (const char* name : {"LevelBadge", "BtnSettings", "diamondAddBtn"}) {
    SCOPED_TRACE(name);
    const json t = RectOf(tall[0], name), u = RectOf(usual[0], name);
    ASSERT_FALSE(t.is_null());
    ASSERT_FALSE(u.is_null());
    EXPECT_GE(t[1].get<int>(), 60) << "canvas pixels from the top edge";
    EXPECT_LT(u[1].get<int>(), 30);
  }
}

}  // namespace
