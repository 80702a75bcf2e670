// Event reports: the receivers, unique events, play-time and diamond milestones, the switch.
#include <gtest/gtest.h>

#include <fstream>

#include "../MainSceneFixture.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/tracking/CnorvaTrace.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {

class EventTrackingTest : public MainSceneFixture {
 protected:
  static int Sent(const std::string& name) { return platform::Tracking::Instance().Count(name); }
  // Counts the deliveries of one event to one receiver; each comparison adds 0 or 1.
  static int Received(const std::string& receiver, const std::string& name) {
    int n = 0;
    for (const auto& e : platform::Tracking::Instance().events()) n += e.to == receiver && e.name == name;
    return n;
  }
  // Lists the event names that begin with the prefix, in the order reported. Only the analytics
  // deliveries are taken, because a report goes to three receivers and would otherwise appear up
  // to three times.
  static std::vector<std::string> Names(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : platform::Tracking::Instance().events())
      if (e.to == "analytics" && e.name.rfind(prefix, 0) == 0) out.push_back(e.name);
    return out;
  }
  // Brings the balance to n by way of zero, using two wallet changes so that the listeners react
  // as they do in play. Going from 120 to 90 therefore also passes through 0.
  static void SetDiamonds(double n) {
    Wallet::Change(Currency::Diamond, "-", Purse::Get().diamond);
    Wallet::Change(Currency::Diamond, "+", BigNumber(n, 0));
  }
};

TEST_F(EventTrackingTest, EachReportReachesTheThreeReceiversAndTheEventsFile) {
  StartMainScene();
  // Drops what the scene's start reported, so that the checks below meet only this event.
  platform::Tracking::Instance().Clear();
  AppsflyerMgr::TrackEvent("show_interstitial");
  std::vector<std::string> to;
  for (const auto& e : platform::Tracking::Instance().events())
    if (e.name == "show_interstitial") to.push_back(e.to + "=" + e.value);
  // The order matters here: analytics comes first and gets an empty value, while the other two get
  // "1".
  EXPECT_EQ(to, (std::vector<std::string>{"analytics=", "attribution=1", "tracker=1"}));
  // One report makes three entries, one for each receiver, so the last three all belong to this
  // event.
  const auto last = platform::Tracking::Instance().Last(3);
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last.back().name, "show_interstitial");
  EXPECT_EQ(last.back().time, engine::Clock::NowSeconds());
  // The main scene's start was reported too, before this.
  EXPECT_NE(std::ifstream(DataDir() / "events.jsonl").peek(), EOF);
}

// Milestones lie 50 apart: 120 passes 50 and 100, and 600 passes all ten up to 500. The list of
// events is not cleared between the steps, so the two early names still stand in front and
// diamond_150 is at index 2.
TEST_F(EventTrackingTest, DiamondMilestonesAreReportedOnceEachUpToFiveHundred) {
  StartMainScene();
  platform::Tracking::Instance().Clear();
  SetDiamonds(120);
  EXPECT_EQ(Names("diamond_"), (std::vector<std::string>{"diamond_50", "diamond_100"}));
  SetDiamonds(90);
  SetDiamonds(130);
  EXPECT_EQ(Names("diamond_").size(), 2u) << "falling and rising again reports nothing new";
  SetDiamonds(600);
  const auto names = Names("diamond_");
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[2], "diamond_150");
  EXPECT_EQ(names.back(), "diamond_500");
  // The new run starts with an empty list of events, so a name found after this would be a fresh
  // report, not one of the ten above.
  RestartApp();
  SetDiamonds(5000);
  EXPECT_TRUE(Names("diamond_").empty()) << "the markers outlive the run";
}

// The balance is the mantissa times 1000 to the power of the unit: 0.12 at unit 1 is 120 and gives
// 2 milestones, 1.5 at unit 1 is 1500 and stops at the limit of 10. 49.9 falls short of the first
// one, and a negative balance gives none.
TEST_F(EventTrackingTest, DiamondBalanceIsReadAsAPlainCountInAnyForm) {
  const struct {
    double m;
    int u;
    int milestones;
  } cases[] = {{120, 0, 2}, {600, 0, 10}, {2, 2, 10}, {1.5, 1, 10}, {0.12, 1, 2}, {49.9, 0, 0}, {-80, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(AppsflyerMgr::DiamondMilestones(c.m, c.u), c.milestones) << c.m << "@" << c.u;
}

TEST_F(EventTrackingTest, PlayTimeMilestoneOnlyForALevelReachedLateEnough) {
  StartMainScene();
  const std::string key22 = CnorvaTrace::eventStr.at(22);
  EXPECT_EQ(key22.size(), 15u);
  // The level counts from 21600 seconds, six hours, after the install. 21599 is just short of it,
  // and the later step by one second lands exactly on the limit, which is enough.
  CnorvaTrace::installTime = engine::Clock::NowSeconds() - 21599;
  CnorvaTrace::RecordEventCheckPlayerLv(22);
  EXPECT_EQ(Sent(key22), 0) << "one second too early";
  CnorvaTrace::installTime -= 1;
  CnorvaTrace::RecordEventCheckPlayerLv(22);
  EXPECT_EQ(Sent(key22), 1);
  // Moves the install far enough back that time can't be the reason for silence. The count of all
  // events is compared, so a report under any name would show.
  CnorvaTrace::installTime -= 100000;
  const size_t before = platform::Tracking::Instance().events().size();
  for (int lv : {19, 31}) CnorvaTrace::RecordEventCheckPlayerLv(lv);
  EXPECT_EQ(platform::Tracking::Instance().events().size(), before) << "levels outside 20 to 30";
}

TEST_F(EventTrackingTest, InstallTimeIsKeptAcrossRunsAndABadOneCountsFromNow) {
  StartMainScene();
  const int64_t first = CnorvaTrace::installTime;
  EXPECT_EQ(first, engine::Clock::NowSeconds());
  // An hour passes between the runs, so an install time taken anew would differ from the first.
  engine::Clock::Advance(3600);
  RestartApp();
  EXPECT_EQ(CnorvaTrace::installTime, first);
  // Text that is not a number stands in the saved key, so the next start takes the current time,
  // an hour after the first install time.
  ManagerUserInfo::SetDataByKey("PLAYER_INSTALL_TIME_NEW", std::string("yesterday-ish"));
  RestartApp();
  EXPECT_EQ(CnorvaTrace::installTime, engine::Clock::NowSeconds());
}

TEST_F(EventTrackingTest, AppKeyKeepsOnlyLettersAndDigits) {
  EXPECT_EQ(CnorvaTrace::StripKey("ab-12 cd"), "ab12cd");
  StartMainScene();
  // services.txt writes it with a dash and a blank.
  EXPECT_EQ(CnorvaTrace::Instance()->appkey_android, "tinyarkandroid2027");
}

// The unique flag holds back repeats for the tracker and attribution receivers only. After the
// restart the counts start again from zero, so the single analytics entry is the third call, which
// the other two never get.
TEST_F(EventTrackingTest, UniqueEventIsSentOnlyTheFirstTimeAcrossRestarts) {
  StartMainScene();
  CnorvaTrace::RecordEvent("first_merge", true);
  CnorvaTrace::RecordEvent("first_merge", true);
  EXPECT_EQ(Received("tracker", "first_merge"), 1);
  EXPECT_EQ(Received("attribution", "first_merge"), 1);
  RestartApp();
  CnorvaTrace::RecordEvent("first_merge", true);
  EXPECT_EQ(Received("tracker", "first_merge"), 0);
  EXPECT_EQ(Received("analytics", "first_merge"), 1) << "the analytics service hears of every report";
}

TEST_F(EventTrackingTest, SendingSwitchedOffWritesNothingAndStaysOff) {
  StartMainScene();
  CnorvaTrace::SetSending(false);
  // The size is taken after the switch, so that the lines from the scene's start are already
  // included and later growth can only come from the events below.
  const auto size = std::filesystem::file_size(DataDir() / "events.jsonl");
  platform::Tracking::Instance().Clear();
  AppsflyerMgr::TrackEvent("show_interstitial");
  SetDiamonds(120);
  // The restart shows that the switch itself is saved, not just held in memory.
  RestartApp();
  EXPECT_FALSE(platform::Tracking::Instance().sending());
  EXPECT_TRUE(platform::Tracking::Instance().events().empty());
  EXPECT_EQ(std::filesystem::file_size(DataDir() / "events.jsonl"), size);
  // Switched on again, the milestones passed meanwhile still go out.
  CnorvaTrace::SetSending(true);
  // The balance of 120 doesn't change here, so no wallet signal starts the check and it is called
  // directly. Both milestones go out because passing them while sending was off did not mark them
  // as reported.
  AppsflyerMgr::TrackDiamond();
  EXPECT_EQ(Names("diamond_"), (std::vector<std::string>{"diamond_50", "diamond_100"}));
}

TEST_F(EventTrackingTest, EventsFileIsRotatedAtItsLimit) {
  StartMainScene();
  const std::string name(200, 'e');
  // Each report is counted as three entries of 250 bytes, most of which is the 200-character name.
  // Going 4096 bytes past the limit makes sure that the file is rotated at least once.
  for (uintmax_t written = 0; written < platform::Tracking::kFileLimit + 4096; written += 3 * 250)
    AppsflyerMgr::TrackEvent(name);
  EXPECT_TRUE(std::filesystem::exists(DataDir() / "events.jsonl.1"));
  EXPECT_LT(std::filesystem::file_size(DataDir() / "events.jsonl"), platform::Tracking::kFileLimit);
  // The latest events can still be read after the rotation.
  const auto last = platform::Tracking::Instance().Last(5);
  ASSERT_EQ(last.size(), 5u);
  EXPECT_EQ(last.back().name, name);
}

}  // namespace
}  // namespace game::test
