// End-to-end: the membership, a diamond pack, the dial and the quests, played by script.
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

class MemberPlay : public ::testing::Test {
 protected:
  // The `state` lines of one run on the test's data folder.
  std::vector<json> Play(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang en --data-dir " +
                            (dir_ / "data").string() + " --script " + (dir_ / "script.txt").string() + " >" +
                            (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0) << Slurp(dir_ / "err");
    std::vector<json> states;
    std::istringstream out(Slurp(dir_ / "out"));
    for (std::string line; std::getline(out, line);)
      if (json j = json::parse(line, nullptr, false); j.is_object()) states.push_back(std::move(j));
    return states;
  }
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static double Diamonds(const json& s) { return s["diamond"]["m"].get<double>() * std::pow(1000.0, s["diamond"]["u"].get<int>()); }
  static json Quest(const json& s, const std::string& id) {
    for (const json& q : s["quests"])
      if (q["TaskId"] == id) return q;
    return {};
  }
  ::TestFolder folder_{"member"};
  const fs::path& dir_ = folder_.path();
};

// A player at level 9 with animal level 8 (quests open, the buy button offers level 4), rich in
// coins; the last login lies ahead, so no start in this test begins a new day.
std::string FirstStart() {
  std::string s = "frames 3\n";
  for (const char* kv : {"Level int 9", "recent_level_reward int 9", "GetMaxBuildLv int 8", "NewPlayer int 1",
                         "NewPlayerStep0 int 1", "Coins string 900", "CoinsUnit int 4", "LoginTime string 99999999999"})
    s += std::string("pref-set ") + kv + "\n";
  for (int k = 2; k <= 9; ++k) s += "pref-set level_reward_claimed" + std::to_string(k) + " int 1\n";
  for (const char* key : {"NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3", "NewPlayerStep4", "NewPlayerStep5",
                          "NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
    s += std::string("pref-set ") + key + " int 1\n";
  return s + "press BtnSkip\nframes 10\nwait 1\nad ready on\n";
}

TEST_F(MemberPlay, BuySubscribeSpinFinishQuestsThenLapse) {
  std::string s = FirstStart() + "state\n";
  // Fifty merges: two bought animals merged, the result sold; a free offer is watched through.
  // No ad is ready while they merge, so that no super-merge offer comes between them.
  for (int i = 0; i < 52; ++i)
    s += "press mainShopBuyBtn\nframes 3\nad complete\npress mainShopBuyBtn\nframes 3\nad complete\n"
         "ad ready off\ndrag slot:0 slot:1\nframes 5\nad ready on\ndrag slot:1 bin\nframes 3\n";
  s += "press diamondAddBtn\npress BuyDiamond3\nstate\nstore complete\nstore repeat\npress DiamondStoreClose\nstate\n";
  s += "press vipBtn\npress appstoreBtn\nstate\nstore complete\nstate\npress BtnOk\npress MemberClose\n";
  // Dial: an ad spin, a diamond spin, two more ad spins, then two that came back after 8 hours each.
  s += "press spin\npress adsBtn\nad complete\nwait 3.5\nstate\npress BtnOk\npress buyBtn\nwait 3.5\nstate\npress BtnOk\n";
  s += "press adsBtn\nad complete\nwait 3.5\npress BtnOk\npress adsBtn\nad complete\nwait 3.5\npress BtnOk\npress BtnClose\n";
  s += "clock +28800\npress spin\nframes 2\npress adsBtn\nad complete\nwait 3.5\npress BtnOk\n";
  s += "clock +28800\nframes 2\npress adsBtn\nad complete\nwait 3.5\npress BtnOk\npress BtnClose\nstate\n";
  // Both daily quests and the first achievement claimed.
  s += "press questsBtn\npress ClaimBtn\npress ClaimBtn\npress ClaimBtn\npress BtnOk\nstate\nquit\n";
  const auto r = Play(s);
  ASSERT_EQ(r.size(), 9u);
  const json& start = r[0];
  EXPECT_EQ(start["member"]["isGoldVip"], 0);
  EXPECT_EQ(r[1]["store"]["pending"], "960 Diamonds Pack");
  EXPECT_EQ(r[1]["windows"], json::array({"CarDiamondStoreView"}));
  EXPECT_NEAR(Diamonds(r[2]) - Diamonds(r[1]), 960, 1e-6);  // once, though answered twice

  EXPECT_TRUE(r[3]["store"]["loading"].get<bool>());
  const json& member = r[4];
  EXPECT_EQ(member["member"]["isGoldVip"], 1);
  EXPECT_TRUE(member["member"]["adsRemoved"].get<bool>());
  EXPECT_FALSE(member["store"]["loading"].get<bool>());
  EXPECT_EQ(member["slots"], start["slots"].get<int>() + 2);
  EXPECT_EQ(member["roleMaxNum"], start["roleMaxNum"].get<int>() + 2);
  EXPECT_FLOAT_EQ(member["buffSpeed"].get<float>(), 1.5f);
  EXPECT_NEAR(Diamonds(member) - Diamonds(r[2]), 50, 1e-6);

  EXPECT_EQ(r[5]["dial"]["adsCount"], 2);
  EXPECT_GE(r[5]["dial"]["lastPiece"].get<int>(), 0);
  EXPECT_EQ(r[6]["dial"]["adsCount"], 2);  // the diamond spin took no free spin
  EXPECT_LE(Diamonds(r[6]), Diamonds(r[5]) - 10 + 20);
  const json& spun = r[7];
  EXPECT_EQ(spun["dial"]["adsCount"], 0);
  EXPECT_EQ(Quest(spun, "1901")["Cur"], 5);
  EXPECT_GE(Quest(spun, "1900")["Cur"].get<int>(), 50);

  const json& claimed = r[8];
  for (const char* id : {"1900", "1901", "1004"}) EXPECT_EQ(Quest(claimed, id)["IsGet"], 1) << id;
  EXPECT_NEAR(Diamonds(claimed) - Diamonds(spun), 15 + 20, 1e-6);
  EXPECT_FALSE(claimed["questMarker"].get<bool>());

  // The subscription lapses; the next start takes the membership back.
  Play("store lapse\nquit\n");
  const auto lapsed = Play("wait 1\nstate\nquit\n");
  ASSERT_EQ(lapsed.size(), 1u);
  EXPECT_EQ(lapsed[0]["member"]["isGoldVip"], 0);
  EXPECT_FALSE(lapsed[0]["member"]["adsRemoved"].get<bool>());
  EXPECT_EQ(lapsed[0]["slots"], start["slots"]);
  EXPECT_EQ(lapsed[0]["roleMaxNum"], start["roleMaxNum"]);
  EXPECT_FLOAT_EQ(lapsed[0]["member"]["SpeedBuffNum"].get<float>(), 1.0f);
}

}  // namespace
