#pragma once
#include <functional>
#include <string>

namespace game {

// A window's pair of rewarded-ad handlers on the ad manager's events, for the ads of one place.
// Listen while the window is shown (Listen on show, Stop on hide), or for one request
// (ListenOnce: both handlers go as soon as either result arrives). A result of an ad another
// place asked for reaches neither handler. Stops by itself when destroyed.
class RewardedAdListener {
 public:
  RewardedAdListener() = default;
  RewardedAdListener(const RewardedAdListener&) = delete;
  RewardedAdListener& operator=(const RewardedAdListener&) = delete;
  ~RewardedAdListener() { Stop(); }

  void Listen(std::string_view place, std::function<void()> onCompleted, std::function<void()> onSkipped);
  void ListenOnce(std::string_view place, std::function<void()> onCompleted, std::function<void()> onSkipped);
  void Stop();
  bool listening() const { return completedId_ != 0; }

  // Whether anyone still waits for an ad of `place`: a request nobody listens for is dropped.
  static bool AnyListening(std::string_view place);

 private:
  void Add(std::string_view place, std::function<void()> onCompleted, std::function<void()> onSkipped, bool once);
  std::string place_;
  int completedId_ = 0;
  int skippedId_ = 0;
};

}  // namespace game
