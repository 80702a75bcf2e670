#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace game {

// The reminders a player gets away from the game: leaving schedules the offline reminder (in
// half an hour, then every hour) and the next-morning reminder (08:00 local time); coming back
// cancels both.
class NotificationEvent : public engine::Component {
 public:
  static constexpr const char* kOffline = "notification.category.offline";
  static constexpr const char* kSecondDay = "notification.category.secondday";
  static constexpr int64_t kOfflineDelay = 1800;
  static constexpr int64_t kOfflineRepeat = 3600;

  // Set while the player is away, so that one leave schedules once.
  bool isPause = false;

  void OnEnable() override { isPause = false; }
  void Start() override { InitPush(); }
  void OnApplicationPause(bool paused) override;

  static void InitPush();
  static bool InitCheck();
  static void AddOfflinePush();
  static void AddSecondDayPush();
  // When the next-morning reminder is due for a player leaving at `nowUtc` where local time is
  // `offset` seconds ahead of UTC: 08:00 of the next day, or of this day when leaving before 08:00.
  static int64_t SecondDayDue(int64_t nowUtc, int64_t offset);
};

}  // namespace game
