/*
 * Simulates a rating prompt with one request at a time: RequestRating starts a countdown, Tick
 * runs it down and then calls the success callback. Open drops a request in progress and loads the
 * lasting refusal from its file.
 */
#include "platform/StoreReview.h"

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace platform {

StoreReview& StoreReview::Instance() {
  static StoreReview s;
  return s;
}

void StoreReview::Open(const std::filesystem::path& file) {
  file_ = file;
  success_ = nullptr;
  waiting_ = false;
  requests_ = 0;
  // Only this exact content disables requests.
  disabled_ = !file.empty() && engine::SafeFile::Read(file, 64).value_or("") == "disabled\n";
}

void StoreReview::Tick(float dt) {
  StoreReview& s = Instance();
  if (!s.waiting_) return;
  s.left_ -= dt;
  if (s.left_ > 0) return;
  s.waiting_ = false;
  engine::Log("store review: the player rated the game");
  // Moved to a local after waiting_ is cleared, so the callback may start a new request.
  if (auto done = std::move(s.success_)) done();
}

bool StoreReview::RequestRating(std::function<void()> success) {
  if (!CanRequestRating()) {
    engine::Log("store review: request refused");
    return false;
  }
  ++requests_;
  waiting_ = true;
  left_ = answerSeconds;
  success_ = std::move(success);
  engine::Log("store review: rating dialog shown");
  return true;
}

void StoreReview::DisableFurtherRequests() {
  disabled_ = true;
  if (!file_.empty() && !engine::SafeFile::WriteAtomically(file_, "disabled\n"))
    engine::Log("store review: cannot write " + file_.string());
}

}  // namespace platform
