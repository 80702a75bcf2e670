#pragma once
#include <filesystem>
#include <functional>

namespace platform {

// Stand-in for the store's review prompt: a request is answered a moment later (from Tick) as if
// the player went through with it; once further requests are disabled it refuses them, across
// runs (kept in a file of the data folder).
class StoreReview {
 public:
  static StoreReview& Instance();
  void Open(const std::filesystem::path& file);
  static void Tick(float dt);

  bool CanRequestRating() const { return !disabled_ && !waiting_; }
  // False when a request cannot be made now; otherwise `success` follows after answerSeconds.
  bool RequestRating(std::function<void()> success);
  void DisableFurtherRequests();
  bool disabled() const { return disabled_; }
  int requests() const { return requests_; }

  float answerSeconds = 0.5f;

 private:
  std::filesystem::path file_;
  std::function<void()> success_;
  float left_ = 0;
  bool waiting_ = false;
  bool disabled_ = false;
  int requests_ = 0;
};

}  // namespace platform
