// End-to-end: a new player plays the tutorial pressing only what the hand points at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class TutorialPlay : public ::testing::Test {
 protected:

  // Runs `script` on a fresh data folder (or on the one left by the last run) and returns the
  // `state` lines.
  std::vector<json> Play(const std::string& script, bool fresh = true) {
    if (fresh) fs::remove_all(dir_ / "data");
    std::ofstream(dir_ / "script.txt") << script;
    const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang en --data-dir " +
                            (dir_ / "data").string() + " --script " + (dir_ / "script.txt").string() + " >" +
                            (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0);
    std::vector<json> states;
    std::ifstream out(dir_ / "out");
    for (std::string line; std::getline(out, line);) {
      json j = json::parse(line, nullptr, false);
      if (j.is_object() && j.contains("scenes")) states.push_back(std::move(j));
    }
    return states;
  }

  // The command that does what the hand shows.
  static std::string Follow(const json& tutorial) {
    const std::string press = tutorial["press"];
    if (tutorial["to"].is_null()) return "press " + press + "\nframes 20\n";
    return "drag " + press + " " + tutorial["to"].get<std::string>() + "\nframes 30\n";
  }

  ::TestFolder folder_{"tutorial"};
  const fs::path& dir_ = folder_.path();
};

constexpr const char* kFirstStart = "frames 3\npress BtnSkip\nframes 10\n";

TEST_F(TutorialPlay, ANewPlayerFollowsTheHandToANormalBoard) {
  std::string script = kFirstStart;
  std::vector<std::string> lessons;
  json last;
  for (int move = 0; move < 40; ++move) {
    const std::vector<json> states = Play(script + "state\n");
    ASSERT_FALSE(states.empty());
    last = states.back();
    const json& t = last["tutorial"];
    if (!t["running"].get<bool>()) break;
    ASSERT_FALSE(t["press"].is_null()) << "the lesson waits with nothing to press: " << t.dump();
    if (lessons.empty() || lessons.back() != t["lesson"]) lessons.push_back(t["lesson"]);
    script += Follow(t);
  }
  ASSERT_FALSE(last["tutorial"]["running"].get<bool>()) << last["tutorial"].dump();
  EXPECT_EQ(lessons, (std::vector<std::string>{"Dialog", "Buy", "Dialog", "Merge", "Dialog", "Move", "Dialog"}));
  for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3", "NewPlayerStep4"})
    EXPECT_EQ(last["tutorial"]["keys"][key], 1) << key;
  // A normal board: no mask, no dialog, an animal running, the rest of the gift to spend.
  EXPECT_FALSE(last["tutorial"]["mask"].get<bool>());
  EXPECT_FALSE(last["tutorial"]["dialog"].get<bool>());
  EXPECT_EQ(last["roleNum"], 1);
  EXPECT_GT(last["coins"]["m"].get<double>(), 0);

  // The next start shows no lesson and pays no second gift; the board takes touches.
  const std::vector<json> again = Play("frames 10\nstate\npress mainShopBuyBtn\nframes 5\nstate\n", false);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_FALSE(again[0]["tutorial"]["running"].get<bool>());
  EXPECT_FALSE(again[0]["tutorial"]["mask"].get<bool>());
  EXPECT_LE(again[0]["coins"]["m"].get<double>() * std::pow(1000.0, again[0]["coins"]["u"].get<int>()),
            last["coins"]["m"].get<double>() * std::pow(1000.0, last["coins"]["u"].get<int>()) + 1e6);
  EXPECT_LT(again[1]["coins"]["m"].get<double>() * std::pow(1000.0, again[1]["coins"]["u"].get<int>()),
            again[0]["coins"]["m"].get<double>() * std::pow(1000.0, again[0]["coins"]["u"].get<int>()));
}

TEST_F(TutorialPlay, TouchesBesideTheLessonsTargetAreIgnored) {
  // On the buy lesson: a drag of the free animal to the bin and a press on the level badge do nothing.
  const std::vector<json> s = Play(std::string(kFirstStart) + "wait 6\npress GuideView\nframes 5\nstate\nnodes\n"
                                   "drag slot:0 bin\nframes 20\npress LevelBadge\nframes 10\nstate\n");
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(s[0]["tutorial"]["lesson"], "Buy");
  // What a player can press: the buy button in its hole, nothing else.
  std::vector<std::string> pressable;
  std::ifstream out(dir_ / "out");
  for (std::string line; std::getline(out, line);) {
    json j = json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("nodes"))
      for (const json& n : j["nodes"]) pressable.push_back(n["name"]);
  }
  EXPECT_EQ(pressable, (std::vector<std::string>{"mainShopBuyBtn"}));
  EXPECT_EQ(s[1]["blocks"], s[0]["blocks"]);
  EXPECT_EQ(s[1]["coins"], s[0]["coins"]);
  EXPECT_TRUE(s[1]["windows"].empty());
  EXPECT_FALSE(s[1]["flags"]["isUILayer"].get<bool>());
  EXPECT_EQ(s[1]["tutorial"]["step"], s[0]["tutorial"]["step"]);
}

}  // namespace
