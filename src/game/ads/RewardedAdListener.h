#pragma once
#include <functional>

namespace game {

// A window's pair of rewarded-ad handlers on the ad manager's events. Listen while the window is
// shown (Listen on show, Stop on hide), or for one request (ListenOnce: both handlers go as soon
// as either result arrives). Stops by itself when destroyed.
class RewardedAdListener {
 public:
  RewardedAdListener() = default;
  RewardedAdListener(const RewardedAdListener&) = delete;
  RewardedAdListener& operator=(const RewardedAdListener&) = delete;
  ~RewardedAdListener() { Stop(); }

  void Listen(std::function<void()> onCompleted, std::function<void()> onSkipped);
  void ListenOnce(std::function<void()> onCompleted, std::function<void()> onSkipped);
  void Stop();
  bool listening() const { return completedId_ != 0; }

 private:
  void Add(std::function<void()> onCompleted, std::function<void()> onSkipped, bool once);
  int completedId_ = 0;
  int skippedId_ = 0;
};

}  // namespace game
