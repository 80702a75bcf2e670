// End-to-end play: the real binary, headless, driven by scripts as a player would play.
#include <gtest/gtest.h>

#include "BoardInvariant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kAssets = fs::path(TINYARK_SOURCE_DIR) / "assets";

// One field of row `row` (e.g. "Build3") of a shipped table, so the checks follow the content.
std::string TableField(const std::string& file, const std::string& row, const std::string& field) {
  pugi::xml_document doc;
  if (!doc.load_file((kAssets / "config" / file).c_str())) return {};
  return doc.document_element().child(row.c_str()).child(field.c_str()).text().as_string();
}
double BuildField(int level, const std::string& field) {
  return std::atof(TableField("BuildInfo.xml", "Build" + std::to_string(level), field).c_str());
}
double UserField(int level, const std::string& field) {
  return std::atof(TableField("UserInfo.xml", "User" + std::to_string(level), field).c_str());
}

// The English text of a key, as the HUD shows it with --lang en.
std::string EnglishText(const std::string& key) {
  for (const auto& entry : fs::directory_iterator(kAssets / "Localization" / "en")) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const size_t eq = line.find('=');
      if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
      std::string k = line.substr(0, eq);
      k.erase(k.find_last_not_of(" \t") + 1);
      if (k != key) continue;
      std::string v = line.substr(eq + 1);
      v.erase(0, v.find_first_not_of(" \t"));
      v.erase(v.find_last_not_of(" \t\r") + 1);
      return v;
    }
  }
  return "<no text for " + key + ">";
}

// An amount of money in plain coins: mantissa × 1000^units.
double Coins(const json& money) { return money["m"].get<double>() * std::pow(1000.0, money["u"].get<int>()); }
double Coins(double mantissa, int units) { return mantissa * std::pow(1000.0, units); }
double Price(int level) { return Coins(BuildField(level, "Price"), static_cast<int>(BuildField(level, "PriceUnit"))); }
double Profit(int level) { return Coins(BuildField(level, "ProfitSec"), static_cast<int>(BuildField(level, "Units"))); }
double Reward(int lv) { return Coins(UserField(lv, "Reward"), static_cast<int>(UserField(lv, "Units"))); }

std::vector<int> Levels(const json& state) {
  std::vector<int> out;
  for (const json& b : state["blocks"]) out.push_back(b["BuildLv"]);
  return out;
}
bool HasWindow(const json& state, const std::string& name) {
  for (const json& w : state["windows"])
    if (w == name) return true;
  return false;
}

// Runs of the game on one data folder: the player starting the game again and again.
class PlayThrough : public ::testing::Test {
 protected:
  struct Run {
    std::vector<json> states;        // `state` lines
    std::vector<json> texts;         // `texts` lines
    std::vector<std::string> plain;  // `pref` answers
  };


  Run Play(const std::string& script, const std::string& lang = "en") {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang " + lang + " --data-dir " +
                            (dir_ / "data").string() + " --script " + (dir_ / "script.txt").string() + " >" +
                            (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0) << Slurp(dir_ / "err");
    Run run;
    std::istringstream out(Slurp(dir_ / "out"));
    for (std::string line; std::getline(out, line);) {
      json j = json::parse(line, nullptr, false);
      if (j.is_object()) (j.contains("scenes") ? run.states : run.texts).push_back(std::move(j));
      else run.plain.push_back(line);
    }
    return run;
  }

  // A first start: the prelude, with preference entries set before the main scene reads them.
  // The player has just finished the tutorial, with its 20000 coins left to spend, unless the
  // entries set "NewPlayer" themselves (then the wallet starts empty).
  static std::string FirstStart(const std::map<std::string, int>& prefs = {}) {
    std::string s = "frames 3\n";
    for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3",
                            "NewPlayerStep4", "NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
      s += std::string("pref-set ") + key + " int 1\n";
    if (!prefs.count("NewPlayer")) s += "pref-set Coins string 20000\n";
    for (const auto& [key, value] : prefs) s += "pref-set " + key + " int " + std::to_string(value) + "\n";
    return s + "press BtnSkip\nframes 10\n";
  }
  // A player at `level` with `exp` experience whose earlier level rewards are all claimed.
  static std::map<std::string, int> PlayerAt(int level, int exp) {
    std::map<std::string, int> p{{"Level", level}, {"Exp", exp}, {"recent_level_reward", level}};
    for (int k = 2; k <= level; ++k) p["level_reward_claimed" + std::to_string(k)] = 1;
    return p;
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  ::TestFolder folder_{"playthrough"};
  const fs::path& dir_ = folder_.path();
};

TEST_F(PlayThrough, BuyMergeSendEarnCallBackAndSell) {
  const Run r = Play(FirstStart() +
                     "state\n"
                     "press mainShopBuyBtn\nframes 3\npress mainShopBuyBtn\nframes 3\npress mainShopBuyBtn\nframes 3\n"
                     "state\n"
                     "press mainShopBuyBtn\nframes 3\n"
                     "state\n"
                     "drag slot:0 slot:1\nframes 10\npress UnlockClose\nframes 3\ndrag slot:2 slot:3\nframes 10\ndrag slot:1 slot:3\nframes 10\npress UnlockClose\nframes 3\n"
                     "state\n"
                     "drag slot:3 planet\nframes 10\n"
                     "state\n"
                     "press mainShopBuyBtn\nframes 3\ndrag slot:0 planet\nframes 10\n"
                     "state\n"
                     "wait " + std::to_string(BuildField(3, "CircleTime") + 0.3) + "\n"
                     "state\n"
                     "press slot:3\nframes 3\n"
                     "state\n"
                     "drag slot:3 bin\nframes 10\n"
                     "state\n");
  ASSERT_EQ(r.states.size(), 9u);
  const json &start = r.states[0], &full = r.states[1], &refused = r.states[2], &merged = r.states[3],
             &sent = r.states[4], &noTrack = r.states[5], &lap = r.states[6], &back = r.states[7], &sold = r.states[8];

  // Three purchases fill the four slots; the price grows from the second one on.
  ASSERT_EQ(start["slots"], 4);
  EXPECT_EQ(Levels(full), (std::vector<int>{1, 1, 1, 1}));
  const double x = BuildField(1, "PriceX");
  EXPECT_NEAR(Coins(start["coins"]) - Coins(full["coins"]), Price(1) * (1 + x + x * x), 1.0);

  // A full board refuses the purchase and takes nothing.
  EXPECT_EQ(refused["warning"], EnglishText("WarningNoMoreBlock"));
  EXPECT_EQ(refused["coins"], full["coins"]);
  EXPECT_EQ(Levels(refused), Levels(full));

  // 1+1 -> 2 twice, then 2+2 -> 3; experience is the merged level's.
  EXPECT_EQ(Levels(merged), (std::vector<int>{0, 0, 0, 3}));
  EXPECT_EQ(merged["getMaxBuildLv"], 3);
  EXPECT_EQ(merged["allExp"].get<double>(), 2 * BuildField(1, "MergeExp") + BuildField(2, "MergeExp"));

  // Sent to the planet: a runner whose profit is the income per second.
  EXPECT_EQ(sent["roleNum"], 1);
  EXPECT_EQ(sent["blocks"][3]["BuildState"], 1);
  EXPECT_NEAR(Coins(sent["incomeSec"]), Profit(3), 1e-6);

  // Every track taken: the second animal stays on the board with a warning.
  EXPECT_EQ(noTrack["warning"], EnglishText("LackOfTrack"));
  EXPECT_EQ(noTrack["roleNum"], 1);
  EXPECT_EQ(noTrack["blocks"][0]["BuildLv"], 1);
  EXPECT_EQ(noTrack["blocks"][0]["BuildState"], 0);

  // One lap pays profit × lap time, also to the lifetime income.
  const double perLap = Profit(3) * BuildField(3, "CircleTime");
  EXPECT_NEAR(Coins(lap["coins"]) - Coins(noTrack["coins"]), perLap, 0.01);
  EXPECT_NEAR(Coins(lap["incomeAll"]) - Coins(noTrack["incomeAll"]), perLap, 0.01);

  // A tap calls the runner back.
  EXPECT_EQ(back["roleNum"], 0);
  EXPECT_EQ(back["blocks"][3]["BuildState"], 0);
  EXPECT_EQ(back["blocks"][3]["BuildLv"], 3);
  EXPECT_EQ(Coins(back["incomeSec"]), 0.0);

  // The bin pays the level's base price.
  EXPECT_EQ(sold["blocks"][3]["BuildLv"], 0);
  EXPECT_NEAR(Coins(sold["coins"]) - Coins(back["coins"]), Price(3), 0.01);
  EXPECT_NEAR(Coins(sold["incomeAll"]) - Coins(back["incomeAll"]), Price(3), 0.01);
}

TEST_F(PlayThrough, ARunnerKeepsRunningThroughASwapAndComesBackAfterAMerge) {
  // One merge short of level 2, which brings a second track.
  const Run r = Play(FirstStart({{"Exp", static_cast<int>(UserField(1, "Exp")) - 1}}) +
                     "press mainShopBuyBtn\nframes 3\ndrag slot:0 slot:1\nframes 10\npress UnlockClose\nframes 3\n"
                     "press mainShopBuyBtn\nframes 3\ndrag slot:0 slot:4\nframes 10\n"
                     "state\n"
                     "drag slot:1 planet\nframes 10\ndrag slot:4 slot:1\nframes 10\n"
                     "state\n"
                     "press mainShopBuyBtn\nframes 3\ndrag slot:0 slot:1\nframes 10\n"
                     "drag slot:1 slot:4\nframes 3\n"
                     "state\nwait 1\nstate\n");
  ASSERT_EQ(r.states.size(), 4u);
  const json &moved = r.states[0], &swapped = r.states[1], &merged = r.states[2], &resent = r.states[3];
  ASSERT_EQ(moved["roleMaxNum"].get<int>(), 2);
  // Dropped on an empty slot, the animal moves there.
  EXPECT_EQ(Levels(moved), (std::vector<int>{0, 2, 0, 0, 1}));

  // Swapped with a standing animal, the runner moves with its animal and keeps running.
  EXPECT_EQ(Levels(swapped), (std::vector<int>{0, 1, 0, 0, 2}));
  EXPECT_EQ(swapped["blocks"][1]["BuildState"], 0);
  EXPECT_EQ(swapped["blocks"][4]["BuildState"], 1);
  EXPECT_EQ(swapped["roleNum"], 1);
  EXPECT_NEAR(Coins(swapped["incomeSec"]), Profit(2), 1e-6);

  // A merge onto the runner calls it back ...
  EXPECT_EQ(merged["blocks"][4]["BuildLv"], 3);
  EXPECT_EQ(merged["blocks"][4]["BuildState"], 0);
  EXPECT_EQ(merged["roleNum"], 0);
  EXPECT_EQ(Coins(merged["incomeSec"]), 0.0);
  // ... and half a second later the result runs in its place.
  EXPECT_EQ(resent["blocks"][4]["BuildState"], 1);
  EXPECT_EQ(resent["roleNum"], 1);
  EXPECT_NEAR(Coins(resent["incomeSec"]), Profit(3), 1e-6);
}

TEST_F(PlayThrough, WithoutCoinsTheBuyButtonWarnsAndPlacesNothing) {
  // "NewPlayer" set: no starting gift, so the wallet is empty.
  const Run r = Play(FirstStart({{"NewPlayer", 1}}) + "state\npress mainShopBuyBtn\nframes 3\nstate\n");
  ASSERT_EQ(r.states.size(), 2u);
  ASSERT_EQ(Coins(r.states[0]["coins"]), 0.0);
  EXPECT_EQ(r.states[1]["warning"], EnglishText("NoMoreCoin"));
  EXPECT_EQ(Levels(r.states[1]), Levels(r.states[0]));
  EXPECT_EQ(Coins(r.states[1]["coins"]), 0.0);
}

TEST_F(PlayThrough, RestartKeepsTheBoardTheRunnersAndTheWallets) {
  // One merge short of level 2, whose reward brings diamonds, a block and a track.
  const Run first = Play(FirstStart({{"Exp", static_cast<int>(UserField(1, "Exp")) - 1}}) +
                         "press mainShopBuyBtn\nframes 3\ndrag slot:0 slot:1\nframes 10\npress UnlockClose\nframes 3\n"
                         "drag slot:1 planet\nframes 10\n"
                         "press mainShopBuyBtn\nframes 3\n"
                         "wait 2\nstate\nquit\n");
  ASSERT_EQ(first.states.size(), 1u);
  const json& before = first.states[0];
  ASSERT_EQ(before["lv"], 2);
  ASSERT_EQ(before["roleNum"], 1);
  ASSERT_GT(Coins(before["diamond"]), 0.0);

  const double lapTime = BuildField(2, "CircleTime");
  const Run second = Play("frames 3\nstate\nwait " + std::to_string(lapTime + 0.5) + "\nstate\n");
  ASSERT_EQ(second.states.size(), 2u);
  const json &after = second.states[0], &later = second.states[1];
  EXPECT_EQ(after["scenes"], json::array({"mainScene"}));
  EXPECT_EQ(after["blocks"], before["blocks"]);
  EXPECT_EQ(after["slots"], before["slots"]);
  for (const char* key : {"lv", "exp", "allExp", "getMaxBuildLv", "roleNum", "roleMaxNum", "MaxBlocksOfLevel"})
    EXPECT_EQ(after[key], before[key]) << key;
  for (const char* key : {"coins", "diamond", "pathCoins", "incomeSec", "incomeAll"}) {
    EXPECT_EQ(after[key]["u"], before[key]["u"]) << key;
    EXPECT_NEAR(after[key]["m"].get<double>(), before[key]["m"].get<double>(), 1e-9) << key;
  }
  // The restored runner pays its laps without counting its income twice.
  EXPECT_GT(Coins(later["coins"]), Coins(after["coins"]));
  EXPECT_EQ(later["incomeSec"], after["incomeSec"]);
  EXPECT_EQ(later["roleNum"], 1);
}

// The first level whose buy button offers the animal for an advertisement, or 0.
int AdvertisedLevel() {
  for (int lv = 1; lv <= 50; ++lv) {
    const int freeLv = std::atoi(TableField("FreeBuildInfo.xml", "FreeBuild" + std::to_string(lv), "FreeBuildLv").c_str());
    if (freeLv > 3 && freeLv == static_cast<int>(BuildField(lv, "ShowLv"))) return lv;
  }
  return 0;
}

TEST_F(PlayThrough, TheBuyButtonsAdvertisementPaysOnlyWhenCompleted) {
  const int maxLv = AdvertisedLevel();
  if (maxLv == 0) GTEST_SKIP() << "no level offers its animal for an advertisement";
  const int offered = static_cast<int>(BuildField(maxLv, "ShowLv"));
  struct Case {
    const char* name;
    const char* answer;  // driver lines after the press
    bool placed;
    const char* warningKey;
  };
  for (const Case& c : {Case{"completed", "ad ready on\npress mainShopBuyBtn\nframes 3\nad complete\nframes 3\n", true, nullptr},
                        Case{"skipped", "ad ready on\npress mainShopBuyBtn\nframes 3\nad skip\nframes 3\n", false, nullptr},
                        Case{"none ready", "ad ready off\npress mainShopBuyBtn\nwait 3.2\n", false, "NetWordBroken"}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_ / "data");
    const Run r = Play(FirstStart({{"GetMaxBuildLv", maxLv}, {"IsExitFree", 1}, {"NewPlayer", 1}}) + "state\ntexts\n" +
                       c.answer + "state\ntexts\n");
    ASSERT_EQ(r.states.size(), 2u);
    ASSERT_EQ(r.texts.size(), 2u);
    // Advertisement mode hides the price.
    EXPECT_FALSE(r.texts[0].contains("showBuildPriceText")) << r.texts[0];
    const json& s = r.states[1];
    EXPECT_EQ(s["blocks"][1]["BuildLv"], c.placed ? offered : 0);
    EXPECT_EQ(Coins(s["coins"]), 0.0);
    EXPECT_FALSE(s["flags"]["isAd"].get<bool>());
    EXPECT_FALSE(s["isAdLoading"].get<bool>());
    if (c.warningKey) {
      EXPECT_EQ(s["warning"], EnglishText(c.warningKey));
    }
    // Taken, declined or not to be had: the button sells for coins again (the offer returns later).
    EXPECT_TRUE(r.texts[1].contains("showBuildPriceText")) << r.texts[1];
  }
}

TEST_F(PlayThrough, LevelUpsPayTheirRewards) {
  // A merge of two level-1 animals crosses the level's need.
  for (int from : {1, 4}) {
    SCOPED_TRACE("from level " + std::to_string(from));
    const int to = from + 1;
    fs::remove_all(dir_ / "data");
    const Run r = Play(FirstStart(PlayerAt(from, static_cast<int>(UserField(from, "Exp")) - 1)) +
                       "press mainShopBuyBtn\nframes 3\nstate\ndrag slot:0 slot:1\nframes 10\npress UnlockClose\nframes 3\nstate\n"
                       "wait " + std::to_string(UserField(to, "WaitTime") + 1) + "\nstate\n");
    ASSERT_EQ(r.states.size(), 3u);
    const json &bought = r.states[0], &up = r.states[1], &paid = r.states[2];
    EXPECT_EQ(up["lv"], to);
    // Levels up to 4 pay without a window.
    EXPECT_EQ(HasWindow(up, "LevelUpView"), to > 4) << up["windows"];
    if (UserField(to, "WaitTime") > 0) {
      EXPECT_EQ(up["coins"], bought["coins"]);
      EXPECT_NEAR(up["levelRewardCountdown"].get<double>(), UserField(to, "WaitTime"), 0.5);
    }
    EXPECT_NEAR(Coins(paid["coins"]) - Coins(bought["coins"]), Reward(to), 1.0);
    EXPECT_EQ(Coins(paid["diamond"]), UserField(to, "RewardDiamond"));
    EXPECT_EQ(paid["roleMaxNum"], static_cast<int>(UserField(to, "MaxBuildPlay")));
    // The fifth slot brings the locked slot with it.
    EXPECT_EQ(paid["slots"], 6);
  }
}

// The first level above 4 whose reward waits.
int FirstWaitingLevel() {
  for (int lv = 5; lv <= 50; ++lv)
    if (UserField(lv, "WaitTime") > 0) return lv;
  return 0;
}

TEST_F(PlayThrough, TheLevelUpWindowsAdvertisementClaimsAtOnce) {
  const int to = FirstWaitingLevel();
  if (to == 0) GTEST_SKIP() << "no level reward waits";
  const Run r = Play(FirstStart(PlayerAt(to - 1, static_cast<int>(UserField(to - 1, "Exp")) - 1)) +
                     "press mainShopBuyBtn\nframes 3\ndrag slot:0 slot:1\nframes 10\npress UnlockClose\nframes 3\nstate\n"
                     "ad ready off\npress BtnAd\nwait 3.2\nstate\n"
                     "ad ready on\npress BtnAd\nframes 3\nstate\nad skip\nframes 3\nstate\n"
                     "press BtnAd\nframes 3\nad complete\nframes 3\nstate\n");
  ASSERT_EQ(r.states.size(), 5u);
  const json &up = r.states[0], &noAd = r.states[1], &showing = r.states[2], &skipped = r.states[3],
             &completed = r.states[4];
  ASSERT_TRUE(HasWindow(up, "LevelUpView")) << up["windows"];

  EXPECT_EQ(noAd["warning"], EnglishText("NetWordBroken"));
  EXPECT_EQ(noAd["coins"], up["coins"]);

  EXPECT_TRUE(showing["flags"]["isAd"].get<bool>());
  EXPECT_FALSE(skipped["flags"]["isAd"].get<bool>());
  EXPECT_EQ(skipped["coins"], up["coins"]);
  EXPECT_EQ(skipped["diamond"], up["diamond"]);
  EXPECT_TRUE(HasWindow(skipped, "LevelUpView"));

  EXPECT_NEAR(Coins(completed["coins"]) - Coins(up["coins"]), Reward(to), 1.0);
  EXPECT_EQ(Coins(completed["diamond"]) - Coins(up["diamond"]), UserField(to, "RewardDiamond"));
  EXPECT_FALSE(HasWindow(completed, "LevelUpView"));
  EXPECT_LT(completed["levelRewardCountdown"].get<double>(), 0.0);
}

TEST_F(PlayThrough, ARestartDuringTheWaitingTimeResumesTheCountdown) {
  const int to = FirstWaitingLevel();
  if (to == 0 || UserField(to, "WaitTime") < 25) GTEST_SKIP() << "needs a level reward waiting 25 s or more";
  const double waitTime = UserField(to, "WaitTime");
  const Run first = Play(FirstStart(PlayerAt(to - 1, static_cast<int>(UserField(to - 1, "Exp")) - 1)) +
                         "press mainShopBuyBtn\nframes 3\ndrag slot:0 slot:1\nframes 10\npress UnlockClose\nframes 3\npress BtnClaim\nframes 3\n"
                         "state\nquit\n");
  ASSERT_EQ(first.states.size(), 1u);
  ASSERT_EQ(first.states[0]["lv"], to);
  // Each run's clock starts at the system time: away for 10 s more, about waitTime - 10 s are left.
  const Run second = Play("clock +10\nframes 3\nstate\nwait " + std::to_string(waitTime - 8) + "\nstate\n");
  ASSERT_EQ(second.states.size(), 2u);
  const json &back = second.states[0], &paid = second.states[1];
  EXPECT_GT(back["levelRewardCountdown"].get<double>(), waitTime - 14);
  EXPECT_LT(back["levelRewardCountdown"].get<double>(), waitTime - 9.5);
  EXPECT_EQ(back["coins"], first.states[0]["coins"]);
  EXPECT_NEAR(Coins(paid["coins"]) - Coins(back["coins"]), Reward(to), 1.0);
}

TEST_F(PlayThrough, ABalloonsGiftBoxesWaitForFreeSlots) {
  // Level 1: the balloon flies after 30 s; it is pressed over the planet, where no HUD button is.
  const Run r = Play(FirstStart() +
                     "state\nwait 36\npress ballon\nframes 10\nstate\ntexts\n"
                     "ad ready on\npress ufoAdBtn\nframes 3\nad complete\nwait 2\nstate\npref BoxLevel\n"
                     "drag slot:0 bin\nwait 2\nstate\npref BoxLevel\n");
  ASSERT_EQ(r.states.size(), 4u);
  ASSERT_EQ(r.plain.size(), 2u);
  ASSERT_TRUE(r.states[1]["flags"]["isUIOpen"].get<bool>()) << "the balloon's offer did not open";
  if (!r.texts[0].contains("title0")) GTEST_SKIP() << "this balloon offered the income boost";
  EXPECT_EQ(Levels(r.states[0]), (std::vector<int>{1, 0, 0, 0}));
  // Four boxes, three free slots: one waits in the saved list ...
  for (int lv : Levels(r.states[2])) EXPECT_GT(lv, 0);
  EXPECT_EQ(std::count(r.plain[0].begin(), r.plain[0].end(), ',') + 1, 1) << r.plain[0];
  EXPECT_NE(r.plain[0], "");
  // ... and takes the slot the bin freed.
  for (int lv : Levels(r.states[3])) EXPECT_GT(lv, 0);
  EXPECT_EQ(r.plain[1], "");
}

TEST_F(PlayThrough, AFullGlowSendsAnEggThatHatches) {
  const Run r = Play(FirstStart() + "wait 11\npress freeAnimalGlow\nwait 3\nstate\n");
  ASSERT_EQ(r.states.size(), 1u);
  EXPECT_EQ(r.states[0]["blocks"][0]["BuildLv"], 1);
  EXPECT_GE(r.states[0]["blocks"][1]["BuildLv"].get<int>(), 1);
}

TEST_F(PlayThrough, TheAutoMergeBoostMergesEqualAnimalsByItself) {
  const Run r = Play(FirstStart() +
                     "press mainShopBuyBtn\nframes 3\npress mainShopBuyBtn\nframes 3\npress mainShopBuyBtn\nframes 3\n"
                     "press BtnOpenAutoMergePage\nframes 3\npress freeBtn\nframes 3\npress BtnClose\nframes 3\n"
                     // Each new level's window is closed as it comes; the boost waits behind none.
                     "state\nwait 3\npress UnlockClose\nwait 4\npress UnlockClose\nwait 1\nstate\n");
  ASSERT_EQ(r.states.size(), 2u);
  const json &granted = r.states[0], &later = r.states[1];
  ASSERT_EQ(Levels(granted), (std::vector<int>{1, 1, 1, 1}));
  const double boost = granted["boosts"]["autoMerge"].get<double>();
  ASSERT_GT(boost, 0.0);
  // Four level-1 animals become one of level 3; the boost runs down meanwhile.
  EXPECT_GE(later["getMaxBuildLv"].get<int>(), 3);
  const std::vector<int> levels = Levels(later);
  EXPECT_EQ(std::count(levels.begin(), levels.end(), 3), 1) << later["blocks"];
  EXPECT_NEAR(later["boosts"]["autoMerge"].get<double>(), boost - 8, 0.5);
  for (const json& s : r.states) EXPECT_EQ(app::test::BoardFault(s), "") << s["blocks"];
}

TEST_F(PlayThrough, AWindowPopsUpByItselfAfterThreeMinutes) {
  const Run r = Play(FirstStart({{"GetMaxBuildLv", 3}}) + "wait 178\nstate\nwait 3\nstate\n");
  ASSERT_EQ(r.states.size(), 2u);
  EXPECT_FALSE(r.states[0]["flags"]["isUIOpen"].get<bool>()) << r.states[0]["windows"];
  EXPECT_TRUE(r.states[1]["flags"]["isUIOpen"].get<bool>());
}

TEST_F(PlayThrough, SimplifiedChineseShowsEveryTextInChinese) {
  // The main screen and the windows a player meets first; no English words may show through.
  const Run r = Play(FirstStart({{"GetMaxBuildLv", 8}, {"NewPlayer", 1}}) +
                     "texts\npress mainShopBuyBtn\nframes 3\ntexts\n"
                     "press speedBtn\nframes 3\ntexts\npress BtnClose\nframes 3\n"
                     "press BtnOpenAutoMergePage\nframes 3\ntexts\npress BtnClose\nframes 3\n"
                     "press spin\nframes 3\ntexts\n",
                     "zh-CN");
  ASSERT_EQ(r.texts.size(), 5u);
  EXPECT_TRUE(r.texts[1].contains("WarningText")) << r.texts[1];
  const std::regex english("[A-Za-z]{3,}");
  for (const json& shown : r.texts)
    for (const auto& [node, text] : shown.items())
      EXPECT_FALSE(std::regex_search(text.get<std::string>(), english)) << node << ": " << text;
}

TEST_F(PlayThrough, PlayedTimeStandsStillInTheBackground) {
  // Played time counts from the offline check, five seconds into the main scene.
  const Run r = Play(FirstStart() + "wait 8\npref ONLINETIME\npause\nwait 3\npref ONLINETIME\nresume\nwait 1\npref ONLINETIME\n");
  ASSERT_EQ(r.plain.size(), 3u);
  const double beforePause = std::atof(r.plain[0].c_str());
  EXPECT_GT(beforePause, 2.5);
  EXPECT_EQ(std::atof(r.plain[1].c_str()), beforePause);
  // Coming back from the home screen starts the count again.
  EXPECT_NEAR(std::atof(r.plain[2].c_str()), 1.0, 0.05);
}

TEST_F(PlayThrough, EachBoostIsBoughtFreeForAnAdAndForDiamonds) {
  const std::string start = "pref-set Diamond string 100\n" + FirstStart({{"GetMaxBuildLv", 5}});
  const Run r = Play(start +
                     "press speedBtn\nframes 3\npress freeBtn\nframes 1\nstate\n"
                     "ad ready on\npress adBtn\nad complete\nstate\n"
                     "press BtnBuy\nframes 1\nstate\n"
                     "press BtnBuy\nframes 1\nstate\n"
                     "press BtnTimeWarp\nframes 3\npress BtnBuy0\nframes 1\nstate\npress BtnClose\nframes 3\n"
                     "press BtnOpenAutoMergePage\nframes 3\npress freeBtn\nframes 1\nstate\n"
                     "press adBtn\nad complete\nstate\n"
                     "press BtnBuy\nframes 1\nstate\n"
                     "press adBtn\nad skip\nstate\n"
                     "press BtnClose\nframes 3\n"
                     "texts\n");
  ASSERT_EQ(r.states.size(), 9u);
  const json &free = r.states[0], &ad = r.states[1], &bought = r.states[2], &twice = r.states[3], &warp = r.states[4],
             &mFree = r.states[5], &mAd = r.states[6], &mBought = r.states[7], &mSkipped = r.states[8];
  const auto speed = [](const json& s) { return s["boosts"]["speed"].get<double>(); };
  const auto merge = [](const json& s) { return s["boosts"]["autoMerge"].get<double>(); };
  const auto diamonds = [](const json& s) { return s["diamond"]["m"].get<double>(); };

  // Speed: 5 free minutes once a day, 30 for an ad (counting towards the bonus), 30 for 10 diamonds.
  EXPECT_NEAR(speed(free), 300, 0.1);
  EXPECT_TRUE(free["boostsOn"]["speed"]);
  EXPECT_FALSE(free["freeBoosts"]["speed"]);
  EXPECT_NEAR(speed(ad), 2100, 0.2);
  EXPECT_EQ(ad["speedAdCount"], 1);
  EXPECT_NEAR(speed(bought), 3900, 0.2);
  EXPECT_EQ(diamonds(bought), 90);
  EXPECT_FLOAT_EQ(bought["buffSpeed"].get<float>(), 4.0f);
  EXPECT_NEAR(speed(twice), 5700, 0.3) << "3,900 s left is well under the 9,900 s refusal mark";
  // The time warp needs an income first.
  EXPECT_EQ(warp["warning"], "No income yet");
  EXPECT_EQ(diamonds(warp), diamonds(twice));

  // Auto merge: 5 minutes each way, 10 diamonds; a skipped ad grants nothing.
  EXPECT_NEAR(merge(mFree), 300, 0.1);
  EXPECT_NEAR(merge(mAd), 600, 0.2);
  EXPECT_NEAR(merge(mBought), 900, 0.2);
  EXPECT_EQ(diamonds(mBought), diamonds(twice) - 10);
  EXPECT_NEAR(merge(mSkipped), merge(mBought), 0.1);
  EXPECT_FALSE(mSkipped["freeBoosts"]["autoMerge"]);
}

TEST_F(PlayThrough, TwoHoursAwayPayOfflineCoinsByClaimByAdAndByClosing) {
  // A level-2 runner earns; each later start comes two hours after the last check.
  Play(FirstStart() + "press mainShopBuyBtn\nframes 3\npress mainShopBuyBtn\nframes 3\ndrag slot:0 slot:1\nframes 10\n"
                      "press UnlockClose\nframes 3\ndrag slot:1 planet\nframes 10\nwait 6\nquit\n");
  const double lap = Profit(2) * BuildField(2, "CircleTime") + 1;
  struct Way {
    const char* script;
    const char* paid;
  };
  const Way ways[] = {{"press getByDiamondButton\n", "claim"},
                      {"ad ready on\npress getByAdButton\nad complete\n", "ad"},
                      {"press BtnClose\n", "claim"},
                      {"pause\nresume\n", "claim"}};
  int leg = 0;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.script);
    ++leg;
    const Run r = Play("clock +" + std::to_string(7200 * leg) + "\nframes 3\nwait 6\nstate\n" + w.script + "frames 3\nstate\n");
    ASSERT_EQ(r.states.size(), 2u);
    const json &shown = r.states[0], &after = r.states[1];
    ASSERT_TRUE(HasWindow(shown, "CarOfflineWindowView")) << shown["windows"];
    EXPECT_EQ(shown["offline"]["multiple"], 6);
    EXPECT_NEAR(shown["offline"]["seconds"].get<double>(), 7200, 60);
    const double base = Coins(shown["offline"]["base"]);
    EXPECT_NEAR(base, 0.65 * Profit(2) * shown["offline"]["seconds"].get<double>(), 1);
    EXPECT_FALSE(HasWindow(after, "CarOfflineWindowView"));
    EXPECT_NEAR(Coins(after["coins"]) - Coins(shown["coins"]), Coins(shown["offline"][w.paid]), lap);
  }
}

}  // namespace
