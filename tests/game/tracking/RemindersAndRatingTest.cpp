// The reminders scheduled on leaving, and the rating window.
#include <gtest/gtest.h>

#include <cmath>

#include "../MainSceneFixture.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/NotificationEvent.h"
#include "game/state/Purse.h"
#include "game/windows/RateGameManager.h"
#include "game/windows/WindowRegistry.h"
#include "platform/Notifications.h"
#include "platform/StoreReview.h"

namespace game::test {
namespace {

constexpr int64_t kHour = 3600;

// SecondDayDue takes a UTC time and a zone offset in seconds and returns the UTC time of the next
// 08:00 on the local clock. Each row compares the wait, due minus leaving, so the calendar day
// itself drops out of the result.
TEST(NextMorningTest, DueAtEightOfTheComingMorning) {
  // 2026-03-02 00:00 UTC.
  constexpr int64_t midnight = 1772409600;
  // The leaving time is UTC and the offset is what must be added to reach local time. Leaving at
  // 15:30 UTC with +8 h reads 23:30 locally, so the wait is 8.5 h, the same as for 23:30 at offset
  // 0.
  const struct {
    const char* leaving;
    int64_t at, offset, hoursLater;
  } cases[] = {
      {"23:30", midnight + 23 * kHour + 1800, 0, 0},  // 8.5 h, below
      {"00:30 the same morning", midnight + 1800, 0, 0},
      {"07:59", midnight + 7 * kHour + 59 * 60, 0, 0},
      {"08:00", midnight + 8 * kHour, 0, 0},
      {"23:30 at UTC+8", midnight + 15 * kHour + 1800, 8 * kHour, 0},
      {"00:30 at UTC-5", midnight + 5 * kHour + 1800, -5 * kHour, 0},
  };
  // Waits in seconds, matched to the cases by index, so a new case needs its wait at the same
  // place. One minute before eight waits 60 s, while exactly eight counts as passed and waits the
  // full 24 h.
  const int64_t expected[] = {8 * kHour + 1800, 7 * kHour + 1800, 60, 24 * kHour, 8 * kHour + 1800, 7 * kHour + 1800};
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(NotificationEvent::SecondDayDue(cases[i].at, cases[i].offset) - cases[i].at, expected[i]) << cases[i].leaving;
}

class RemindersTest : public MainSceneFixture {
 protected:
  // Gives the first entry of the category, or null when there is none. The pointer leads into the
  // scheduled list, so look it up again after anything that changes the schedule.
  static const platform::Notifications::Entry* Due(const std::string& category) {
    for (const auto& e : platform::Notifications::Instance().scheduled())
      if (e.category == category) return &e;
    return nullptr;
  }
};

TEST_F(RemindersTest, LeavingSchedulesBothOnceAndReturningCancelsThem) {
  StartMainScene();
  // Read before the pauses because the due times below are compared with it exactly, with no
  // tolerance.
  const int64_t now = engine::Clock::NowSeconds();
  Run("pause");
  Run("pause");
  ASSERT_EQ(platform::Notifications::Instance().scheduled().size(), 2u);
  const auto* offline = Due(NotificationEvent::kOffline);
  ASSERT_NE(offline, nullptr);
  // The first offline reminder comes half an hour after leaving and then repeats hourly. The
  // morning one has a repeat of 0.
  EXPECT_EQ(offline->due, now + 1800);
  EXPECT_EQ(offline->repeat, kHour);
  EXPECT_EQ(offline->title, LocalText("push_offline_title"));
  const auto* morning = Due(NotificationEvent::kSecondDay);
  ASSERT_NE(morning, nullptr);
  EXPECT_EQ(morning->due, NotificationEvent::SecondDayDue(now, engine::Clock::LocalOffset(now)));
  EXPECT_EQ(morning->repeat, 0);
  // The schedule is the stand-in's file: it outlives the run.
  platform::Notifications::Instance().Open(DataDir() / "notifications.json");
  EXPECT_EQ(platform::Notifications::Instance().scheduled().size(), 2u);
  Run("resume");
  EXPECT_TRUE(platform::Notifications::Instance().scheduled().empty());
}

TEST_F(RemindersTest, NothingIsScheduledWithoutTheModule) {
  StartMainScene();
  // Reopened with an empty path only after the scene has started, so that it replaces whatever the
  // start had opened.
  platform::Notifications::Instance().Open({});
  Run("pause");
  EXPECT_TRUE(platform::Notifications::Instance().scheduled().empty());
}

TEST_F(RemindersTest, ADamagedScheduleFileStartsEmpty) {
  {
    // The array is never closed, and the category and due values have the wrong types. The
    // temporary stream closes at the end of this statement, so the text is on disk before the
    // scene starts.
    std::ofstream(DataDir() / "notifications.json") << "[{\"category\": 3}, {\"due\": \"x\"}";
  }
  StartMainScene();
  EXPECT_TRUE(platform::Notifications::Instance().scheduled().empty());
  Run("pause");
  // A damaged file must not block later scheduling either: the next pause adds both reminders as
  // usual.
  EXPECT_EQ(platform::Notifications::Instance().scheduled().size(), 2u);
}

class RatingTest : public MainSceneFixture {
 protected:
  // Folds the number and its thousands unit into one plain value, so {2, 1} gives 2000 and amounts
  // can be subtracted whatever unit they are in.
  static double Diamonds() { return Purse::Get().diamond.number * std::pow(1000.0, Purse::Get().diamond.units); }
  bool RateOpen() { return WindowRegistry::Instance()->IsOpen(RateGameManager::kName); }
};

// Two conditions must hold: the level is above six, and it is at least two above the level of the
// last showing. Level 8 after 7 fails the second, 9 after 7 meets both.
TEST_F(RatingTest, OfferedAtLevelsAboveSixTwoLevelsOnFromTheLastShowing) {
  StartMainScene();
  const struct {
    int level, lastShown;
    bool offered;
  } cases[] = {{6, 0, false}, {7, 0, true}, {8, 7, false}, {9, 7, true}};
  for (const auto& c : cases) {
    ManagerUserInfo::SetDataByKey("ShowRateLv", c.lastShown);
    EXPECT_EQ(RateGameManager::OfferAfterUnlock(c.level), c.offered) << c.level << " after " << c.lastShown;
    Frames(2);
    EXPECT_EQ(RateOpen(), c.offered);
    // An offer stores its own level as the last showing, while a refusal leaves the stored level
    // alone.
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("ShowRateLv"), c.offered ? c.level : c.lastShown);
    // Without closing it here, the window would still be open when the next case checks that
    // nothing was offered.
    if (RateOpen()) Run("press RateLaterBtn");
  }
}

TEST_F(RatingTest, RatingPaysFiftyDiamondsOnceAndTheStoreRefusesAfter) {
  StartMainScene();
  const double before = Diamonds();
  ASSERT_TRUE(RateGameManager::OfferAfterUnlock(7));
  Frames(2);
  Run("press RateBtn");
  EXPECT_FALSE(RateOpen());
  // The answer passes through two states: "asked" right after the press, then "rated" once the
  // store has replied, by which time the diamonds have been paid.
  EXPECT_EQ(RateGameManager::answer, "asked");
  Wait(1);
  EXPECT_NEAR(Diamonds() - before, 50, 1e-6);
  EXPECT_EQ(RateGameManager::answer, "rated");
  RestartApp();
  // Level 12 is five above the last showing at 7, so the level rule alone would allow it. The
  // refusal has to come from the store's state, which outlives the restart.
  EXPECT_FALSE(RateGameManager::OfferAfterUnlock(12)) << "the store refuses for good";
  // Opened through the registry to get past the offer rule and reach the button while the store
  // refuses.
  WindowRegistry::Instance()->Open(RateGameManager::kName);
  Run("press RateBtn");
  Wait(1);
  EXPECT_TRUE(RateOpen()) << "a refused request leaves the window open";
  EXPECT_NEAR(Diamonds() - before, 50, 1e-6);
}

}  // namespace
}  // namespace game::test
