// End-to-end runs of the real binary over what a player met in play: rewards paid twice, pop-ups
// over lessons and ads, a board left with a runner no slot owns.
#include <gtest/gtest.h>

#include <string>

#include "BinaryRun.h"

namespace app::test {
namespace {

using nlohmann::json;

class PlayerFaultsPlay : public BinaryPlay {
 protected:
  std::vector<json> Play(const std::string& script, int seed = 5) { return PlayWith(script, {}, seed); }
  static bool HasNode(const json& nodeList, const std::string& name) {
    return nodeList.dump().find("\"" + name + "\"") != std::string::npos;
  }
};

// The free-animal video of the buy button plays while the automatic pop-ups come due: nothing
// opens over it, and its end places the animal and spends no dial spin.
TEST_F(PlayerFaultsPlay, OneVideoPaysOnlyThePlaceThatAskedAndNothingOpensOverIt) {
  for (int seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    const auto states = Play(kPastLessons +
                                 "pref-set GetMaxBuildLv int 8\nwait 1\npress BtnSkip\nwait 125\n"
                                 "press mainShopBuyBtn\nstate\nwait 201\nstate\nad complete\nframes 5\nstate\n",
                             seed);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["adPlace"], "ShowBuild");
    EXPECT_EQ(states[1]["windows"], json::array()) << "a pop-up opened over the video";
    EXPECT_TRUE(states[1]["adShowing"].get<bool>());
    const json& after = states[2];
    EXPECT_FALSE(after["flags"]["isAd"].get<bool>());
    EXPECT_EQ(after["dial"]["adsCount"], states[0]["dial"]["adsCount"]) << "a dial spin was spent and paid";
    int fours = 0;
    for (const json& b : after["blocks"]) fours += b["BuildLv"] == 4 ? 1 : 0;
    EXPECT_EQ(fours, 1) << "the free animal";
  }
}

// A new player who sits at the first lesson line: no pop-up, no balloon comes over the lesson.
TEST_F(PlayerFaultsPlay, ALessonHoldsThePopUpsAndTheBalloon) {
  const auto states = Play("wait 1\npress BtnSkip\nwait 2\nwait 200\nstate\nnodes\n");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_TRUE(states[0]["tutorial"]["running"].get<bool>());
  EXPECT_EQ(states[0]["windows"], json::array());
  ASSERT_EQ(others.size(), 1u);
  EXPECT_FALSE(HasNode(others[0], "ballon")) << "the balloon flies over the lesson";
}

// The mist panel's half-price video with no ad to be had: the loading card covers the panel, so
// a second press reaches nothing; the wait ends with no ad and the ad state clear.
TEST_F(PlayerFaultsPlay, TheLoadingCardCoversThePanelThatAskedAndLeavesNoAdBehind) {
  const auto states = Play(kPastLessons +
                           "pref-set Coins string 500\npref-set CoinsUnit int 3\nwait 1\npress BtnSkip\nwait 1\n"
                           "ad ready off\npress BtnEraPanel\nframes 2\npress BtnNextMist\nframes 2\n"
                           "press BtnHalf\nframes 2\nnodes\nstate\nwait 4\nstate\n"
                           "ad ready on\npress BtnHalf\nstate\nad complete\nframes 2\nstate\n");
  ASSERT_EQ(states.size(), 4u);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_FALSE(HasNode(others[0], "BtnHalf")) << "the panel's buttons stay pressable under the loading card";
  EXPECT_TRUE(states[0]["isAdLoading"].get<bool>());
  for (int i : {1, 3}) {
    EXPECT_FALSE(states[i]["flags"]["isAd"].get<bool>()) << i;
    EXPECT_FALSE(states[i]["adShowing"].get<bool>()) << i;
  }
  EXPECT_EQ(states[2]["adPlace"], "UnlockMist") << "the next press is served";
}

// The leaderboard's answer never comes: the card says what it waits for, after a few seconds that
// no answer came, and closes; the ranking window under it closes as well.
TEST_F(PlayerFaultsPlay, TheRankingWaitCardTimesOutAndCloses) {
  const auto states = Play(kPastLessons +
                           "wait 1\npress BtnSkip\nwait 1\nservices signin Bob\nservices rank 3\npress BtnRank\n"
                           "wait 0.1\nservices signout\ntexts\nwait 600\ntexts\nnodes\npress BtnWaitClose\nframes 2\n"
                           "press BtnClose\nframes 2\nstate\n");
  ASSERT_EQ(states.size(), 1u);
  ASSERT_EQ(others.size(), 3u);  // the two `texts` lines and the `nodes` line
  EXPECT_EQ(others[0]["LoadingText"], "Connecting to the leaderboard...");
  EXPECT_EQ(others[1]["LoadingText"], "The leaderboard did not answer. Try again later.");
  EXPECT_TRUE(HasNode(others[2], "BtnWaitClose")) << others[2];
  EXPECT_EQ(states[0]["windows"].dump().find("RankView"), std::string::npos) << "the ranking window could not be closed";
}

// 25,000 coins buy 2 paw coins at 10,000 each: + reaches them, and the exchange pays them.
TEST_F(PlayerFaultsPlay, ASmallPurseExchangesWholePawCoins) {
  const auto states = Play(kPastLessons +
                           "pref-set Coins string 25\npref-set CoinsUnit int 1\nwait 1\npress BtnSkip\nwait 1\n"
                           "press BtnExchange\npress BtnAdd\npress BtnAdd\npress BtnAdd\nframes 2\nstate\n"
                           "press exchangeBtn\nwait 2\nstate\n");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["exchange"]["amount"]["text"], "2");
  EXPECT_EQ(states[0]["exchange"]["cost"]["text"], "20K");
  EXPECT_TRUE(states[0]["exchange"]["canExchange"].get<bool>());
  EXPECT_EQ(states[1]["pathCoins"]["text"], "2");
  EXPECT_EQ(states[1]["coins"]["text"], "5K");
}

}  // namespace
}  // namespace app::test
