#pragma once
#include "engine/Component.h"

namespace game {

// The boost banner's own timing: it stays up for a moment after its entry last changed, then
// hides itself and its entries.
class CarBannerView : public engine::Component {
 public:
  float showSeconds = 1.9f;
  void OnEnable() override;
  void Update() override;
  void HideBanner();

 private:
  int ActiveEntry() const;
  int shownEntry_ = -1;
  float elapsed_ = 0;
};

}  // namespace game
