/*
 * Spins the prize dial on a controlled clock and checks what a spin costs, what it pays, when free
 * spins return and what survives a run that ends mid-spin. A test opens the window, spins with
 * BuyCallBack for diamonds or ShowRewardAdsCallBack for an ad, and reads the purse, the boosts,
 * the saved keys and the view's fields. Price and prize are settled at the press, so the turning
 * wheel just shows a result that already stands. For refills the clock is moved while the dial is
 * closed, and the next opening does the counting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "MemberFixture.h"
#include "engine/ui/Text.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/windows/CarDialView.h"
#include "game/windows/CongratulationWindowView.h"
#include "game/windows/WindowRegistry.h"
#include "game/state/Wallet.h"

namespace game::test {
namespace {

// The dial on the shipped tables, with its rows replaced where a test needs one kind of prize.
class DialTest : public MemberFixture {
 protected:
  void SetUp() override {
    MemberFixture::SetUp();
    Start();
    // A free spin is paid for with an ad, so one has to be ready; a test that restarts the game
    // says so again.
    Run("ad ready on");
  }
  // A frame passes before the view is handed out, so that its fields are filled. Take a new
  // pointer after a restart instead of keeping the old one.
  CarDialView* Open() {
    WindowRegistry::Instance()->Open("DialView");
    Frames(1);
    return WindowRegistry::Instance()->View<CarDialView>("DialView");
  }
  void Close() { WindowRegistry::Instance()->Close("DialView"); }
  // Six pieces of one prize.
  static void OnlyPrize(const std::string& type, const std::string& num, const std::string& time) {
    // Six rows match the six pieces of the wheel. The rates are equal and add up to 0.99, and
    // since the rows are alike, the piece drawn makes no difference to the prize.
    GameTables::Get().DialConfigList.assign(
        6, {{"RewardType", type}, {"RewardNum", num}, {"Rate", "0.165"}, {"Time", time}});
  }
  // Asks for the ad, plays it to its end and waits until the wheel stands. Afterwards isRotate is
  // true again: it is true while the dial is ready and false while it turns.
  void AdSpin(CarDialView* dial) {
    dial->ShowRewardAdsCallBack();
    Run("ad complete");
    Wait(3.2f);
  }
  std::string CongratulationText() {
    return Find("congratulationView")->GetComponent<CongratulationWindowView>()->des->text();
  }
  static long long Saved(const char* key) { return ManagerUserInfo::GetLongDataByKey(key); }
  static constexpr long long kHour = 3600;
};

// The pieces say what they give as a player reads it ("30 min speed", "20 diamonds"), never a
// raw multiplier of seconds ("Speed X1800s").
TEST_F(DialTest, ThePiecesReadAsWhatTheyGive) {
  CarDialView* dial = Open();
  ASSERT_NE(dial->imgPiece, nullptr);
  std::vector<std::string> texts;
  for (int i = 0; i < 6; ++i) texts.push_back(dial->imgPiece->GetChild(i)->GetChild(0)->GetComponent<engine::Text>()->text());
  // Matches raw forms such as X1800s, or a title followed by a line break and an X. Good labels
  // put the amount and the word on separate lines, hence the line breaks in the searches below.
  const std::regex raw("X[0-9]+s|Speed\\s*\\nX|Diamonds\\s*\\nX");
  bool speed = false, diamonds = false;
  for (const std::string& t : texts) {
    EXPECT_FALSE(std::regex_search(t, raw)) << t;
    // Minutes and hours are both accepted, and the flags gather over all six pieces, so the test
    // does not depend on which piece holds the prize.
    speed = speed || t.find("min\nspeed") != std::string::npos || t.find("h\nspeed") != std::string::npos;
    diamonds = diamonds || t.find("\ndiamonds") != std::string::npos;
  }
  EXPECT_TRUE(speed) << "the speed piece";
  EXPECT_TRUE(diamonds) << "the diamonds piece";
}

TEST_F(DialTest, FreeSpinsRefillEveryEightHoursAcrossMidnight) {
  const long long t10 = static_cast<long long>(engine::Clock::Now());  // "10:00"
  CarDialView* dial = Open();
  AdSpin(dial);
  EXPECT_EQ(Saved("DialAdsTime"), t10);  // the store was full: the refill counts from here
  Close();
  engine::Clock::Advance(kHour);  // 11:00
  // These two spins must leave the reference at 10:00. If they moved it to 11:00, the next refill
  // would come at 19:00 and the 18:00 step below would find no spin.
  dial = Open();
  AdSpin(dial);
  AdSpin(dial);
  EXPECT_EQ(dial->adsCount, 0);
  EXPECT_FALSE(dial->adsBtn->activeSelf());
  Close();

  // A row holds the time, the spins expected then and the reference expected in the save. One spin
  // comes back per eight hours, and the reference moves on by the same eight.
  const struct { long long at; int spins; long long reference; } steps[] = {
      {t10 + 8 * kHour, 1, t10 + 8 * kHour},    // 18:00
      {t10 + 16 * kHour, 2, t10 + 16 * kHour},  // 02:00 the next day
      {t10 + 24 * kHour, 3, t10 + 24 * kHour},  // 10:00
  };
  for (const auto& s : steps) {
    // Sets an absolute time, so the seconds used up by earlier frames do not add up over the
    // steps.
    engine::Clock::SetManual(static_cast<double>(s.at));
    dial = Open();
    EXPECT_EQ(dial->adsCount, s.spins) << s.at - t10;
    EXPECT_EQ(Saved("DialAdsTime"), s.reference);
    Close();
  }
}

TEST_F(DialTest, OpenedOnlyAfterALongNightTwoComeBackAtOnce) {
  const long long t10 = static_cast<long long>(engine::Clock::Now());
  CarDialView* dial = Open();
  for (int i = 0; i < 3; ++i) AdSpin(dial);
  Close();
  // 17 hours hold two full periods of eight and one hour more. The reference moves by 16 hours and
  // not to the present, so the spare hour counts and seven remain until 10:00.
  engine::Clock::SetManual(static_cast<double>(t10 + 17 * kHour));  // 03:00 the next day
  dial = Open();
  EXPECT_EQ(dial->adsCount, 2);
  EXPECT_EQ(Saved("DialAdsTime"), t10 + 16 * kHour);  // 02:00 stays the reference
  EXPECT_NE(dial->nextFreeTime->text().find("07:00:00"), std::string::npos) << dial->nextFreeTime->text();
}

TEST_F(DialTest, AClockMovedBackRefillsNothingAndForwardAtMostToThree) {
  const long long t10 = static_cast<long long>(engine::Clock::Now());
  CarDialView* dial = Open();
  AdSpin(dial);
  AdSpin(dial);
  Close();
  // The reference now lies 30 days in the future, so the time since it is negative and must not be
  // taken for a number of refills.
  engine::Clock::SetManual(static_cast<double>(t10 - 30 * 24 * kHour));
  dial = Open();
  EXPECT_EQ(dial->adsCount, 1);
  // The wait starts again from the earlier time rather than a month away.
  EXPECT_EQ(Saved("DialAdsTime"), t10 - 30 * 24 * kHour);
  Close();
  // From the reference just set this is 395 days, or 1185 periods of eight hours, yet the count
  // stops at three. A full dial has no next spin to announce, so its text is hidden.
  engine::Clock::SetManual(static_cast<double>(t10 + 365 * 24 * kHour));
  dial = Open();
  EXPECT_EQ(dial->adsCount, 3);
  EXPECT_FALSE(dial->nextFreeTime->node()->activeSelf());
}

// A refill time before 1970 (a damaged save met while playing) is a wait long over: all three
// spins come back, and the time since it must not overflow.
TEST_F(DialTest, ARefillTimeBefore1970GivesEverySpinBack) {
  ManagerUserInfo::SetDataByKey("DialAdsCount", 0);
  // This is the smallest signed 64-bit value; taking it from the present time would pass the
  // largest one, which C++ leaves undefined. It is given as text because the digits without their
  // minus do not fit a long long.
  ManagerUserInfo::SetDataByKey("DialAdsTime", std::string("-9223372036854775808"));
  CarDialView* dial = Open();
  Frames(1);
  EXPECT_EQ(dial->adsCount, 3);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DialAdsCount"), 3);
  // A reference that is no longer negative keeps the next subtraction in range.
  EXPECT_GE(Saved("DialAdsTime"), 0);
}

TEST_F(DialTest, ASkippedAdSpendsNoSpinAndCountsNoQuest) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 9);
  // SetUp has already started the game, so the level goes into the loaded progress as well as the
  // save.
  PlayerProgress::Get().getMaxBuildLv = 9;
  // Gives -1 when the task is not in the list, which keeps a missing quest apart from one that
  // stands at 0.
  auto quest = [] {
    for (const ModelTask& t : SavedRecords::Get().taskInfoList)
      if (t.TaskId == "1901") return t.CurAchieveNum;
    return -1;
  };
  CarDialView* dial = Open();
  dial->ShowRewardAdsCallBack();
  Run("ad skip");
  Wait(3.2f);
  EXPECT_EQ(dial->adsCount, 3);
  EXPECT_TRUE(dial->isRotate);
  // Still -1 because no piece was drawn: a skipped ad ends before the draw, and the dial stays
  // ready for another try.
  EXPECT_EQ(dial->lastPiece, -1);
  EXPECT_EQ(quest(), 0);
  // The same dial with a completed ad takes one spin and adds one to the quest, so the zeros above
  // are not due to a quest that never counts.
  AdSpin(dial);
  EXPECT_EQ(dial->adsCount, 2);
  EXPECT_EQ(quest(), 1);
}

TEST_F(DialTest, EverySpinStopsWithItsPieceUnderThePointer) {
  // Enough for all six spins at 10 diamonds each.
  Purse::Get().diamond = BigNumber(1000, 0);
  CarDialView* dial = Open();
  engine::Node* pointer = Find("imgHand");
  for (int spin = 0; spin < 6; ++spin) {
    const float before = dial->imgPiece->LocalEuler().z;
    dial->BuyCallBack();
    Wait(1.0f);
    // Turning forward all along, never back.
    EXPECT_NE(dial->imgPiece->LocalEuler().z, before);
    Wait(2.2f);
    ASSERT_TRUE(dial->isRotate);
    engine::Node* piece = dial->imgPiece->GetChild(dial->lastPiece);
    const glm::vec3 centre = dial->imgPiece->WorldPosition();
    // Both directions are measured from the wheel's centre, so only the angle matters and not how
    // far out the piece or the pointer sits. The tolerance of 0.01 radians is about half a degree,
    // where a piece spans 60.
    const glm::vec3 at = piece->WorldPosition() - centre;
    const glm::vec3 up = pointer->WorldPosition() - centre;
    EXPECT_NEAR(std::atan2(at.y, at.x), std::atan2(up.y, up.x), 0.01) << "piece " << dial->lastPiece;
    Find("congratulationView")->SetActive(false);
  }
}

TEST_F(DialTest, TooFewDiamondsOpenTheStoreAndSpendNothing) {
  // One diamond short of the price of 10.
  Purse::Get().diamond = BigNumber(9, 0);
  CarDialView* dial = Open();
  dial->BuyCallBack();
  EXPECT_TRUE(dial->isRotate);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 9);
  EXPECT_TRUE(IsOpen("CarDiamondStoreView"));
  // Closing the store leaves the dial's flags up.
  Run("press DiamondStoreClose");
  EXPECT_TRUE(IsOpen("DialView"));
  EXPECT_TRUE(WindowFlags::isUILayer && WindowFlags::isUIOpen);
}

TEST_F(DialTest, ASpeedPrizeIsClampedToTheBoostLimit) {
  // 20000 seconds is well over the limit of 10800, which is three hours.
  OnlyPrize("3", "20000", "0");
  BoostState::Get().buffSpeedTime = 0;
  CarDialView* dial = Open();
  AdSpin(dial);
  // Clamped when granted at the press; the boost has run through the spin since.
  EXPECT_NEAR(BoostState::Get().buffSpeedTime, 10800, 4);
  // The tolerance above would also let 10804 pass; this makes the limit a hard one.
  EXPECT_LE(BoostState::Get().buffSpeedTime, 10800);
  EXPECT_EQ(dial->showBannerTypes, std::vector<int>{1});
}

TEST_F(DialTest, AnIncomePrizeDuringAnIncomeBoostOnlyAddsItsTime) {
  OnlyPrize("4", "5", "600");
  CarDialView* dial = Open();
  AdSpin(dial);
  // The factor after the first prize is the base for the second, which must leave it alone and add
  // its 600 seconds. Two times 600 less about 6.4 seconds of spinning lies between 1190 and 1200.
  const float factor = BoostState::Get().buffIncome;
  EXPECT_GT(factor, 1);
  AdSpin(dial);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, factor);
  EXPECT_GT(BoostState::Get().buffIncomeTime, 1190);  // both prizes, less the seconds run since
  EXPECT_LE(BoostState::Get().buffIncomeTime, 1200);
  // One entry after two prizes of the same kind, not one for each.
  EXPECT_EQ(dial->showBannerTypes, std::vector<int>{2});
}

TEST_F(DialTest, CoinPrizesPayHoursOfIncomeAndSayWhichTheyAre) {
  // 10 with unit 1 is 10000 coins a second, so four hours pay 144,000,000 and a full day
  // 864,000,000.
  PlayerProgress::Get().incomeSec = BigNumber(10, 1);
  const struct { const char* hours; const char* text; } cases[] = {{"4", "4 hours of income"}, {"24", "OneDayProfit"}};
  for (const auto& c : cases) {
    OnlyPrize("1", c.hours, "0");
    // Emptied first, so that the balance after the spin is the prize alone.
    Purse::Get().coins = BigNumber(0, 0);
    CarDialView* dial = Open();
    AdSpin(dial);
    const double hours = std::stod(c.hours);
    EXPECT_NEAR(Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units), 10 * hours * 3600 * 1000, 1e-3);
    const std::string shown = CongratulationText();
    // The day's prize has a wording of its own; the test asks only that it does not read like the
    // four-hour one.
    if (hours == 4) EXPECT_EQ(shown, c.text);
    else EXPECT_NE(shown, "4 hours of income");
    Find("congratulationView")->SetActive(false);
    Close();
  }
}

TEST_F(DialTest, AGiftBoxPrizeQueuesFourBoxesOfOneLevel) {
  OnlyPrize("2", "4", "0");
  PlayerProgress::Get().boxLevel.clear();
  CarDialView* dial = Open();
  // Grants piece 0 without a draw or a spin, which is enough because the six rows are alike.
  dial->GetReward(0);
  ASSERT_EQ(PlayerProgress::Get().boxLevel.size(), 4u);
  for (int lv : PlayerProgress::Get().boxLevel) EXPECT_EQ(lv, PlayerProgress::Get().boxLevel.front());
  // The save joins the four levels with one character between them. For a one-digit level that
  // makes 4 * 1 + 3 = 7 characters.
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("BoxLevel").size(),
            4 * std::to_string(PlayerProgress::Get().boxLevel.front()).size() + 3);
  EXPECT_EQ(dial->showBannerTypes, std::vector<int>{3});
}

// The prize is drawn and committed with its price at the press; a run that ends while the
// wheel turns keeps both and shows the prize at the next start. Kills in the frame after the
// press, and a plain quit, for a paid and for an ad spin.
TEST_F(DialTest, ARunEndingDuringTheSpinKeepsThePriceAndThePrize) {
  const struct { bool ad; bool kill; } cases[] = {{false, true}, {true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ad ? "ad spin" : "paid spin") + (c.kill ? ", killed" : ", quit"));
    // The table and the ad are set up in each case, because the case before it ended with a
    // restart.
    OnlyPrize("5", "20", "0");
    Run("ad ready on");
    Wallet::Change(Currency::Diamond, "+", BigNumber(100, 0));
    // Measured after the top-up, so what earlier cases won or spent does not matter.
    const double diamonds = Diamonds();
    const int spins = ManagerUserInfo::GetIntDataByKey("DialAdsCount");
    CarDialView* dial = Open();
    if (c.ad) {
      dial->ShowRewardAdsCallBack();
      Run("ad complete");
    } else {
      dial->BuyCallBack();
    }
    Frames(2);
    // Two frames are far less than the three seconds of a spin, so the run really ends midway. The
    // dial is not used after this line, since the restart replaces the scene it belongs to.
    ASSERT_FALSE(dial->isRotate) << "the wheel still turns";
    if (c.kill) KillAndRestart();
    else Restart();
    // The prize is 20 diamonds. A paid spin costs 10, which leaves a gain of 10; an ad spin takes
    // a free spin instead and gains the full 20.
    EXPECT_NEAR(Diamonds() - diamonds, c.ad ? 20 : 10, 1e-6);
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DialAdsCount"), c.ad ? spins - 1 : spins);
    Frames(2);
    EXPECT_TRUE(IsOpen("congratulationView")) << "the prize won is shown";
    // -1 means that no prize is waiting to be shown. Were the key not put back, the restart below
    // would show the prize again.
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey(CarDialView::kPrizeKey), -1);
    Find("congratulationView")->SetActive(false);
    // Shown once only.
    Restart();
    Frames(2);
    EXPECT_FALSE(IsOpen("congratulationView"));
    EXPECT_NEAR(Diamonds() - diamonds, c.ad ? 20 : 10, 1e-6);
  }
}

}  // namespace
}  // namespace game::test
