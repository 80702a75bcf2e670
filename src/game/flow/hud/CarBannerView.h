#pragma once
#include <deque>
#include <vector>

#include "engine/Component.h"

namespace game {

// The boost banner: its first child holds the entries 1 (speed), 2 (income) and 3 (gift boxes).
// Entries queue up: the first shows at once, each further one `entrySeconds` after the one
// before, even when they come from different windows; the banner hides itself `showSeconds`
// after its last entry appeared.
class CarBannerView : public engine::Component {
 public:
  float showSeconds = 1.9f;
  float entrySeconds = 2.0f;

  // Queues the entries (unknown ones are left out) and shows the banner.
  void Show(const std::vector<int>& entries);
  void Update() override;
  void HideBanner();
  // The entry on show, or -1.
  int ActiveEntry() const;
  size_t waiting() const { return queue_.size(); }

 private:
  void ShowEntry(int entry);
  std::deque<int> queue_;
  float elapsed_ = 0;
};

}  // namespace game
