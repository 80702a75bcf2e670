#include "game/flow/hud/CarBannerView.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void CarBannerView::OnEnable() {
  shownEntry_ = ActiveEntry();
  elapsed_ = 0;
}

int CarBannerView::ActiveEntry() const {
  engine::Node* holder = node()->GetChild(0);
  if (!holder) return -1;
  for (int i = 1; i <= 3; ++i)
    if (engine::Node* e = holder->GetChild(i); e && e->activeSelf()) return i;
  return -1;
}

void CarBannerView::Update() {
  const int entry = ActiveEntry();
  if (entry != shownEntry_) {
    shownEntry_ = entry;
    elapsed_ = 0;
  }
  elapsed_ += engine::Time::deltaTime;
  if (elapsed_ >= showSeconds) HideBanner();
}

void CarBannerView::HideBanner() {
  if (engine::Node* holder = node()->GetChild(0))
    for (int i = 1; i <= 3; ++i)
      if (engine::Node* e = holder->GetChild(i)) e->SetActive(false);
  node()->SetActive(false);
}

}  // namespace game
