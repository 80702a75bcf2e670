// End-to-end: the shop, the new-animal, free-upgrade and super-merge windows and the handbook,
// played through the real binary with scripts, as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Money is a mantissa and a power of a thousand: m 500 with u 2 is 500 × 1000², or 500 million.
// Amounts with different units must be converted before they are subtracted.
double Value(const json& money) { return money["m"].get<double>() * std::pow(1000.0, money["u"].get<int>()); }

bool HasWindow(const json& state, const std::string& name) {
  for (const json& w : state["windows"])
    if (w == name) return true;
  return false;
}

int CountLevel(const json& state, int level) {
  int n = 0;
  for (const json& b : state["blocks"]) n += b["BuildLv"] == level;
  return n;
}

// Points into `state`, so the result lives no longer than that object. Null means the row is not
// listed, which also happens when the list is scrolled away from it.
const json* ShopRow(const json& state, int lv) {
  for (const json& r : state["shop"]["rows"])
    if (r["lv"] == lv) return &r;
  return nullptr;
}

class ShopPlay : public ::testing::Test {
 protected:

  // The `state` lines of one run on a fresh data folder.
  std::vector<json> Play(const std::string& script, int seed) {
    // A test may play more than once in the same folder; clearing the data makes each run a first
    // start.
    fs::remove_all(dir_ / "data");
    std::ofstream(dir_ / "script.txt") << script;
    // The seed fixes the random draws, and the tests that wait for a random offer depend on the
    // one they pass.
    const std::string cmd = std::string(TINYARK_BINARY) + " --headless --lang en --seed " + std::to_string(seed) +
                            " --data-dir " + (dir_ / "data").string() + " --script " + (dir_ / "script.txt").string() +
                            " >" + (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
    const int rc = std::system(cmd.c_str());
    std::ifstream err(dir_ / "err");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return one.
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0) << std::string(std::istreambuf_iterator<char>(err), {});
    std::vector<json> states;
    std::ifstream out(dir_ / "out");
    for (std::string line; std::getline(out, line);) {
      json j = json::parse(line, nullptr, false);
      // Other commands may print lines of their own; the "scenes" key marks the ones that come
      // from `state`.
      if (j.is_object() && j.contains("scenes")) states.push_back(std::move(j));
    }
    return states;
  }

  // A returning player past the tutorial who has reached `maxLv`, with the wallets given.
  static std::string Returning(int maxLv, const std::map<std::string, int>& more = {}) {
    std::string s = "frames 3\n";
    std::map<std::string, int> prefs = {{"GetMaxBuildLv", maxLv}, {"Level", 9}, {"recent_level_reward", 9}, {"NewPlayer", 1}};
    for (int i = 0; i <= 5; ++i) prefs["NewPlayerStep" + std::to_string(i)] = 1;
    for (const char* lesson : {"NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"}) prefs[lesson] = 1;
    // Applied after the defaults, so a caller's entry replaces a default with the same key.
    for (const auto& [k, v] : more) prefs[k] = v;
    for (const auto& [k, v] : prefs) s += "pref-set " + k + " int " + std::to_string(v) + "\n";
    s += "pref-set Coins string 500\npref-set CoinsUnit int 2\n";           // 500M coins
    s += "pref-set Diamond string 100\npref-set DiamondUnit int 0\n";
    s += "pref-set PathCoins string 900\npref-set PathCoinsUnit int 1\n";  // 900K path coins
    // The preferences are set while the prelude is showing, so they are in place before the main
    // scene opens.
    return s + "press BtnSkip\nframes 10\n";
  }

  ::TestFolder folder_{"shopplay"};
  // Refers into folder_, which must stay declared above it: members are initialised in the order
  // of their declaration.
  const fs::path& dir_ = folder_.path();
};

TEST_F(ShopPlay, BuyForCoinsDiamondsAndAnAdThenAnUpgrade) {
  const auto s = Play(Returning(8, {{"IsExitFree", 1}}) +
                          // The free offer is on the buy button too, so the shop opens at its row.
                          "press shopBtn\nframes 3\nstate\n"
                          "press ShopBuy6\nframes 3\nstate\n"
                          "ad ready on\npress ShopBuy4\nframes 3\nad complete\nframes 3\nstate\n"
                          // Pulled down to the top, the first levels come into view.
                          "drag 360,500 360,1200\nwait 2\nstate\npress ShopBuy3\nframes 3\nstate\n"
                          "press OtherBtn\nframes 3\nstate\npress OtherBuy101\nframes 3\nstate\n",
                      3);
  ASSERT_EQ(s.size(), 7u);
  // One name for each `state` line, in script order. Most checks compare a state with the one just
  // before it, so that a single purchase explains the difference.
  const json &open = s[0], &diamonds = s[1], &ad = s[2], &top = s[3], &coins = s[4], &upgrades = s[5], &bought = s[6];
  ASSERT_TRUE(HasWindow(open, "store"));
  EXPECT_EQ(ShopRow(open, 1), nullptr) << "opened at the free row";
  ASSERT_NE(ShopRow(top, 1), nullptr);
  EXPECT_EQ(open["shop"]["maxBuildByCoinLv"], 5);
  // The three payType values show in what each purchase costs below: 0 takes coins, 1 takes
  // diamonds and 2 takes an ad.
  EXPECT_EQ((*ShopRow(open, 4))["payType"], 2) << "the free offer of this highest level";
  EXPECT_EQ((*ShopRow(open, 6))["payType"], 1);

  EXPECT_EQ(CountLevel(diamonds, 6), 1);
  EXPECT_NEAR(Value(open["diamond"]) - Value(diamonds["diamond"]), Value((*ShopRow(open, 6))["price"]), 1e-9);
  // buyNum starts at level 1, so index 5 is level 6. A purchase for diamonds is not counted there,
  // while the coin purchase of level 3 below raises index 2 to 1.
  EXPECT_EQ(diamonds["shop"]["buyNum"][5], 0);
  EXPECT_EQ(diamonds["coins"], open["coins"]);

  EXPECT_EQ(CountLevel(ad, 4), 1);
  EXPECT_EQ(ad["coins"], diamonds["coins"]);
  EXPECT_EQ(ad["shop"]["isFree"], 0);
  // Once the free offer is used, the row goes back to its coin price.
  EXPECT_EQ((*ShopRow(ad, 4))["payType"], 0);

  const json* three = ShopRow(top, 3);
  EXPECT_EQ((*three)["payType"], 0);
  EXPECT_EQ(CountLevel(coins, 3), 1);
  // The tolerance is a whole coin because the wallet holds about 500 million, where the stored
  // amount may be rounded.
  EXPECT_NEAR(Value(top["coins"]) - Value(coins["coins"]), Value((*three)["price"]), 1);
  EXPECT_EQ(coins["shop"]["buyNum"][2], 1);
  EXPECT_GT(Value((*ShopRow(coins, 3))["price"]), Value((*three)["price"])) << "the next one costs more";

  EXPECT_EQ(upgrades["shop"]["tab"], 1);
  EXPECT_FALSE(HasWindow(bought, "store")) << "an upgrade closes the shop";
  EXPECT_TRUE(HasWindow(bought, "congratulationView"));
  EXPECT_EQ(bought["shop"]["equipmentId1"], 0);
  EXPECT_GT(bought["buffIncome"].get<double>(), 1.0);
  EXPECT_LT(Value(bought["pathCoins"]), Value(upgrades["pathCoins"]));
  // Buying upgrade 101 must switch on that upgrade and leave its neighbour 102 off.
  for (const json& u : bought["shop"]["upgrades"]) {
    if (u["BuffId"] == 101) {
      EXPECT_EQ(u["BuffState"], 1);
    }
    if (u["BuffId"] == 102) {
      EXPECT_EQ(u["BuffState"], 0);
    }
  }
}

TEST_F(ShopPlay, ANewAnimalPaysItsRewardAndAnOldOneWaitsInTheHandbook) {
  // Two level-1 animals are bought and one is dragged onto the other, which makes the first
  // level-2 animal and opens its reward window.
  const auto s = Play(Returning(1, {{"Coins", 0}}) +
                          "press mainShopBuyBtn\nframes 3\npress mainShopBuyBtn\nframes 3\nstate\n"
                          "drag slot:0 slot:1\nframes 10\nstate\n"
                          "press UnlockClaim\nframes 3\nstate\n"
                          // Level 2 was left open (set back here); the handbook offers it again.
                          "pref-set unlockBuildingReward2 int 0\nad ready on\n"
                          "press BtnHandbook\nframes 3\nstate\n"
                          "press HandbookReward2\nframes 3\nad complete\nframes 3\nstate\n",
                      3);
  ASSERT_EQ(s.size(), 5u);
  const json &bought = s[0], &merged = s[1], &claimed = s[2], &book = s[3], &paid = s[4];
  ASSERT_TRUE(HasWindow(merged, "buildingUnlock"));
  EXPECT_EQ(merged["unlock"]["level"], 2);
  // The level stays on this list until its reward is claimed, and the claim empties it.
  EXPECT_EQ(merged["openUnlockRewards"], json::array({2}));
  EXPECT_FALSE(HasWindow(claimed, "buildingUnlock"));
  EXPECT_NEAR(Value(claimed["coins"]) - Value(bought["coins"]), Value(merged["unlock"]["claim"]), 1e-6);
  EXPECT_EQ(claimed["openUnlockRewards"], json::array());

  ASSERT_TRUE(HasWindow(book, "IllustratedHandbook"));
  EXPECT_EQ(book["handbook"]["offset"], 300.0);
  ASSERT_EQ(book["handbook"]["rewards"].size(), 1u);
  EXPECT_EQ(book["handbook"]["rewards"][0]["lv"], 2);
  // The handbook pays by ad, at twice what the unlock window offered for the same level.
  const double twice = Value(book["handbook"]["rewards"][0]["reward"]);
  EXPECT_NEAR(twice, 2 * Value(merged["unlock"]["claim"]), 1e-6);
  EXPECT_NEAR(Value(paid["coins"]) - Value(book["coins"]), twice, 1e-6);
  EXPECT_EQ(paid["handbook"]["rewards"], json::array());
}

TEST_F(ShopPlay, AFreeUpgradeForDiamondsAndASuperMergeForAnAd) {
  // With this seed the first purchase of the coin level draws the upgrade offer.
  const auto up = Play(Returning(6) + "press shopBtn\nframes 3\nstate\npress ShopBuy4\nframes 60\nstate\n"
                                      "press FreeUpBuy\nframes 3\nstate\n",
                       6);
  ASSERT_EQ(up.size(), 3u);
  ASSERT_TRUE(HasWindow(up[1], "buildingFreeUp"));
  EXPECT_EQ(up[1]["freeUp"]["buildLv"], 4);
  EXPECT_EQ(up[1]["freeUp"]["upLv"], 1);
  const json& done = up[2];
  EXPECT_FALSE(HasWindow(done, "buildingFreeUp"));
  EXPECT_FALSE(HasWindow(done, "store"));
  // The offer raises the level-4 purchase by upLv 1, so a level-5 animal arrives and no level-4
  // one is left on the board.
  EXPECT_EQ(CountLevel(done, 5), 1);
  EXPECT_EQ(CountLevel(done, 4), 0);
  EXPECT_NEAR(Value(up[1]["diamond"]) - Value(done["diamond"]), 5, 1e-9);
  // The coins are still unspent while the window is open; accepting takes the price and the 5
  // diamonds together.
  EXPECT_NEAR(Value(up[1]["coins"]) - Value(done["coins"]), Value(up[1]["freeUp"]["price"]), 1);
  // Index 4 is level 5, so the purchase is counted under the level delivered and not the one
  // pressed.
  EXPECT_EQ(done["shop"]["buyNum"][4], 1);

  // Merges of bought level-3 animals until the offer comes.
  std::string merges = "ad ready on\n";
  // Each round merges slot 1 into slot 2 and throws the result away, which frees both slots for
  // the next two purchases.
  for (int i = 0; i < 30; ++i)
    merges += "press mainShopBuyBtn\nframes 2\npress mainShopBuyBtn\nframes 2\ndrag slot:1 slot:2\nframes 5\n"
              "drag slot:2 bin\nframes 5\n";
  const auto sm = Play(Returning(6) + merges + "state\npress SuperMergeAd\nframes 2\nad complete\nframes 30\nstate\n"
                                               "press SuperMergeTake\nframes 10\nstate\n",
                       1);
  ASSERT_EQ(sm.size(), 3u);
  ASSERT_TRUE(HasWindow(sm[0], "SuperMergeView"));
  const int cur = sm[0]["superMerge"]["curLevel"];
  const int jumped = sm[1]["superMerge"]["finalLevel"];
  // An ordinary merge gains one level; this one gains two or three.
  EXPECT_TRUE(jumped == cur + 2 || jumped == cur + 3) << jumped;
  EXPECT_FALSE(HasWindow(sm[2], "SuperMergeView"));
  // The result is capped at 6, the highest level Returning(6) has reached: from level 4, a jump of
  // three gives 7 but a level-6 animal is placed.
  EXPECT_EQ(CountLevel(sm[2], std::min(jumped, 6)), 1);
  // Both merged animals are still on the board while the offer is open, and taking the result
  // removes the pair.
  EXPECT_EQ(CountLevel(sm[2], cur), CountLevel(sm[0], cur) - 2);
}

}  // namespace
