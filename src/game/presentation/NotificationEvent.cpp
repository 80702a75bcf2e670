/*
 * Turns the app's pause and resume events into two scheduled reminders and their cancelling. Each
 * reminder has its own fixed id, which links the scheduling to the later cancel. Initialize must
 * have run first, since both Add methods return without scheduling until then.
 */
#include "game/presentation/NotificationEvent.h"

#include "engine/Clock.h"
#include "game/presentation/LocalText.h"
#include "platform/Notifications.h"

namespace game {

namespace {
constexpr int64_t kDay = 86400;
constexpr int64_t kMorning = 8 * 3600;

// The % operator keeps the sign of its left side, so -3600 % 86400 is -3600; this gives 82800, a
// true time of day.
int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
}  // namespace

void NotificationEvent::InitPush() {
  if (!InitCheck()) platform::Notifications::Instance().Initialize();
}

bool NotificationEvent::InitCheck() { return platform::Notifications::Instance().initialized(); }

void NotificationEvent::OnApplicationPause(bool paused) {
  if (paused) {
    // A second pause without a resume between would schedule everything again.
    if (isPause) return;
    isPause = true;
    AddOfflinePush();
    AddSecondDayPush();
    return;
  }
  // Back in the game: whatever is still pending is no longer news.
  isPause = false;
  platform::Notifications::Instance().Cancel(kOffline);
  platform::Notifications::Instance().Cancel(kSecondDay);
}

void NotificationEvent::AddOfflinePush() {
  if (!InitCheck()) return;
  platform::Notifications::Instance().ScheduleAfter(kOffline, LocalText("push_offline_title"), LocalText("push_offline_des"),
                                                    engine::Clock::NowSeconds(), kOfflineDelay, kOfflineRepeat);
}

// The sums run in local seconds and go back to UTC at the end. With nowUtc 82800 and offset 3600,
// local time is 86400, just midnight, so the reminder is due at 115200 local, 111600 UTC. Leaving
// at exactly 08:00 counts as the next day.
int64_t NotificationEvent::SecondDayDue(int64_t nowUtc, int64_t offset) {
  const int64_t local = nowUtc + offset;
  const int64_t midnight = local - FloorMod(local, kDay);
  // Leaving after midnight, the next morning is this one.
  const int64_t due = FloorMod(local, kDay) < kMorning ? midnight + kMorning : midnight + kDay + kMorning;
  return due - offset;
}

void NotificationEvent::AddSecondDayPush() {
  if (!InitCheck()) return;
  const int64_t now = engine::Clock::NowSeconds();
  int64_t due = SecondDayDue(now, engine::Clock::LocalOffset(now));
  // A change of summer time overnight moves the morning's offset.
  due += engine::Clock::LocalOffset(now) - engine::Clock::LocalOffset(due);
  platform::Notifications::Instance().ScheduleAt(kSecondDay, LocalText("push_secondday_title"),
                                                 LocalText("push_secondday_des"), due);
}

}  // namespace game
