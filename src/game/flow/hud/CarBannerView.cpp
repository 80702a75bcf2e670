/*
 * Plays boost entries one after another from a queue. Show fills the queue and starts the first
 * entry if none is visible, and Update moves on to the next or hides the banner once the queue is
 * empty. Both waits are measured from the moment ShowEntry last reset the timer.
 */
#include "game/flow/hud/CarBannerView.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

// An inactive banner counts as showing nothing, whatever the state of its children.
int CarBannerView::ActiveEntry() const {
  if (!node()->activeSelf()) return -1;
  engine::Node* holder = node()->GetChild(0);
  if (!holder) return -1;
  for (int i = 1; i <= 3; ++i)
    if (engine::Node* e = holder->GetChild(i); e && e->activeSelf()) return i;
  return -1;
}

void CarBannerView::Show(const std::vector<int>& entries) {
  for (int e : entries)
    if (e >= 1 && e <= 3) queue_.push_back(e);
  if (queue_.empty()) return;
  // With nothing on show the first entry comes at once; otherwise it waits its turn.
  if (ActiveEntry() < 0) {
    const int first = queue_.front();
    queue_.pop_front();
    ShowEntry(first);
  }
}

void CarBannerView::ShowEntry(int entry) {
  node()->SetActive(true);
  if (engine::Node* holder = node()->GetChild(0))
    for (int i = 1; i <= 3; ++i)
      if (engine::Node* e = holder->GetChild(i)) e->SetActive(i == entry);
  elapsed_ = 0;
}

void CarBannerView::Update() {
  elapsed_ += engine::Time::deltaTime;
  if (!queue_.empty()) {
    if (elapsed_ >= entrySeconds) {
      const int next = queue_.front();
      queue_.pop_front();
      ShowEntry(next);
    }
    // Leaving here keeps the banner up between entries: hiding is due at 1.9 seconds, before the
    // next entry at 2.0.
    return;
  }
  if (elapsed_ >= showSeconds) HideBanner();
}

void CarBannerView::HideBanner() {
  if (engine::Node* holder = node()->GetChild(0))
    for (int i = 1; i <= 3; ++i)
      if (engine::Node* e = holder->GetChild(i)) e->SetActive(false);
  node()->SetActive(false);
}

}  // namespace game
