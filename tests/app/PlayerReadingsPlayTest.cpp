// End-to-end runs of the real binary over what a player reads: the exchange's amounts, the shop's
// levels, the lesson lines, the income figures and where floating rewards end.
#include <gtest/gtest.h>

#include <string>

#include "BinaryRun.h"

namespace app::test {
namespace {

using nlohmann::json;

class PlayerReadingsPlay : public BinaryPlay {
 protected:
  // `locale` is the device's language as the environment gives it ("ja_JP.UTF-8").
  std::vector<json> Play(const std::string& script, const std::string& locale = "en_US.UTF-8", int seed = 5) {
    return PlayWith(script, {"LC_ALL=" + locale}, seed);
  }
};

// Above 10M coins "-" took nothing off (a step of garbage): from Max it now steps down and back.
TEST_F(PlayerReadingsPlay, TheExchangeStepsDownAndUpFromMaxOnABigPurse) {
  const struct {
    const char* mantissa;
    int unit;
    const char *max, *minus, *cost;
  } purses[] = {{"12", 2, "1.2K", "200", "2M"}, {"5000", 2, "500K", "400K", "4B"}};
  for (const auto& p : purses) {
    SCOPED_TRACE(p.max);
    const auto states = Play(kPastLessons + "pref-set Coins string " + p.mantissa + "\npref-set CoinsUnit int " +
                             std::to_string(p.unit) +
                             "\nwait 1\npress BtnSkip\nwait 1\npress BtnExchange\nframes 2\npress BtnMax\nstate\n"
                             "press BtnMinus\nstate\npress BtnAdd\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["exchange"]["amount"]["text"], p.max);
    EXPECT_EQ(states[1]["exchange"]["amount"]["text"], p.minus);
    EXPECT_EQ(states[1]["exchange"]["cost"]["text"], p.cost);
    EXPECT_EQ(states[2]["exchange"]["amount"]["text"], p.max);
  }
}

// A new board starts with a spider on slot 0: the buy lesson asks for the second animal, in
// every language, instead of the first.
TEST_F(PlayerReadingsPlay, TheBuyLessonSaysTheFirstAnimalIsAlreadyThere) {
  const std::string script = "frames 3\npress BtnSkip\nframes 10\nwait 6\npress GuideView\nframes 5\nstate\ntexts\n";
  const struct {
    const char* locale;
    const char* line;
  } langs[] = {{"en_US.UTF-8", "Here is your first animal! Tap the buy button to get a second one."},
               {"zh_CN.UTF-8", "你的第一只动物已经来了！点击购买按钮，再买一只。"},
               {"ja_JP.UTF-8", "最初の動物はもういるよ！購入ボタンをタップして、もう一匹手に入れよう。"}};
  for (const auto& l : langs) {
    SCOPED_TRACE(l.locale);
    const auto states = Play(script, l.locale);
    ASSERT_EQ(states.size(), 1u);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(states[0]["blocks"][0]["BuildLv"], 1) << "the spider the board starts with";
    EXPECT_EQ(others[0]["GuideTipText"], l.line);
  }
}

// The HUD said "Income 150%" while the mist panel said "50% -> 100%" for the same purse: both now
// show what the runners earn against their worth, under the same word.
TEST_F(PlayerReadingsPlay, TheHudAndTheMistPanelShowOneIncomeFigure) {
  const auto states = Play(kPastLessons +
                           "pref-set Coins string 500\npref-set CoinsUnit int 3\npref-set mist_id int 101\nwait 1\n"
                           "press BtnSkip\nwait 1\npress BtnEraPanel\nframes 2\npress BtnNextMist\nframes 2\nstate\ntexts\n");
  ASSERT_EQ(states.size(), 1u);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_DOUBLE_EQ(states[0]["mistBonus"].get<double>(), 0.5);
  const json& t = others[0];
  EXPECT_EQ(t["playerBuffText"], "Income 150%");
  EXPECT_EQ(t["BonusCaption"], "Income");
  EXPECT_EQ(t["TextOldBuff"], "150%") << "the panel's figure now is the HUD's";
  EXPECT_EQ(t["TextNewBuff"], "200%") << "mist 102 brings the bonus to 100%";
}

}  // namespace
}  // namespace app::test
