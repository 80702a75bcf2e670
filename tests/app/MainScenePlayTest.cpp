#include <gtest/gtest.h>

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

// One data folder played through several runs of the real binary, as a player restarting it.
class MainScenePlay : public ::testing::Test {
 protected:

  // Runs a script; returns the `state` lines it printed, parsed.
  std::vector<json> Play(const std::string& script, int expectStatus = 0) {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang en --data-dir " +
                            (dir_ / "data").string() + " --script " + (dir_ / "script.txt").string() + " >" +
                            (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, expectStatus) << Slurp(dir_ / "err");
    std::vector<json> states;
    std::istringstream out(Slurp(dir_ / "out"));
    for (std::string line; std::getline(out, line);)
      if (line.rfind("{\"MaxBlocksOfLevel\"", 0) == 0 || line.find("\"scenes\"") != std::string::npos)
        states.push_back(json::parse(line));
    return states;
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Level of the animal on each slot, from the saved block records.
  static std::vector<int> Levels(const json& state) {
    std::vector<int> out;
    for (const json& b : state["blocks"]) out.push_back(b["BuildLv"]);
    return out;
  }
  static int SlotOfLevel(const json& state, int level) {
    for (const json& b : state["blocks"])
      if (b["BuildLv"] == level) return b["BlockId"];
    return -1;
  }

  ::TestFolder folder_{"play"};
  const fs::path& dir_ = folder_.path();
};

TEST_F(MainScenePlay, FirstRunThroughThePreludeThenBuyMergeSendAndRestart) {
  auto s = Play(
      "frames 2\n"
      "state\n"
      // Past the tutorial, with the starting gift.
      "pref-set NewPlayer int 1\npref-set NewPlayerStep0 int 1\npref-set NewPlayerStep1 int 1\n"
      "pref-set NewPlayerStep2 int 1\npref-set NewPlayerStep3 int 1\npref-set NewPlayerStep4 int 1\n"
      "pref-set NewPlayerExtraBoosts int 1\npref-set NewPlayerExtraMist int 1\npref-set NewPlayerExtraShop int 1\n"
      "pref-set Coins string 20000\n"
      "press BtnSkip\n"
      "frames 3\n"
      "state\n"
      "press mainShopBuyBtn\n"
      "frames 30\n"
      "state\n"
      "drag slot:0 slot:1\n"
      "frames 30\n"
      "state\n"
      "quit\n");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0]["scenes"], json::array({"Prelude"}));
  EXPECT_EQ(s[1]["scenes"], json::array({"mainScene"}));
  // A new player's starting animal and gift.
  EXPECT_EQ(Levels(s[1])[0], 1);
  EXPECT_EQ(s[1]["coins"]["text"], "20K");

  // The purchase takes coins and fills the first free slot.
  EXPECT_LT(s[2]["coins"]["m"].get<double>(), 20.0);
  EXPECT_EQ(Levels(s[2])[0], 1);
  EXPECT_EQ(Levels(s[2])[1], 1);

  // Two level-1 animals make one of level 2.
  EXPECT_EQ(s[3]["getMaxBuildLv"], 2);
  EXPECT_EQ(SlotOfLevel(s[3], 1), -1);
  const int merged = SlotOfLevel(s[3], 2);
  ASSERT_GE(merged, 0);
  EXPECT_GT(s[3]["exp"].get<int>(), 0);

  // Second run: the board came back; the animal goes onto the planet and earns.
  auto t = Play("frames 3\nstate\ndrag slot:" + std::to_string(merged) +
                " planet\nframes 30\nstate\nwait 30\nstate\nquit\n");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0]["scenes"], json::array({"mainScene"}));
  EXPECT_EQ(Levels(t[0]), Levels(s[3]));
  EXPECT_EQ(t[0]["coins"], s[3]["coins"]);
  EXPECT_EQ(t[1]["roleNum"], 1);
  EXPECT_EQ(t[1]["blocks"][merged]["BuildState"], 1);
  EXPECT_GT(t[1]["incomeSec"]["m"].get<double>(), 0.0);
  EXPECT_GT(t[2]["coins"]["m"].get<double>(), t[1]["coins"]["m"].get<double>());

  // Third run: the runner is back on the planet and the gift is not paid again.
  auto u = Play("frames 3\nstate\n");
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0]["roleNum"], 1);
  EXPECT_EQ(u[0]["blocks"][merged]["BuildState"], 1);
  EXPECT_EQ(u[0]["incomeSec"], t[2]["incomeSec"]);
  EXPECT_LE(u[0]["coins"]["m"].get<double>(), t[2]["coins"]["m"].get<double>() + 1e-9);
}

}  // namespace
