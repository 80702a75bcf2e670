#include "game/windows/WindowRegistry.h"
#include "game/windows/ExchangeView.h"
#include "game/windows/MoreLayerView.h"
#include "game/windows/RankView.h"
#include "game/windows/UserInfoView.h"
#include "game/windows/WindowsBuilder.h"

namespace game {

// Every window of the main scene, one line each, in drawing order (later lines draw on top).
const std::vector<WindowEntry>& WindowRegistry::Catalog() {
  static const std::vector<WindowEntry> windows = {
      {"DialView", &BuildDialWindow},
      {"SpeedUpWindow", &BuildSpeedWindow},
      {"AutoMergeView", &BuildAutoMergeWindow},
      {"BubbleView", &BuildBubbleWindow},
      {"FreeAnimalPopup", &BuildFreeAnimalWindow},
      {"UserInfoView", &UserInfoView::Build},
      {"RankView", &RankView::Build},
      {"MoreLayerView", &MoreLayerView::Build},
      {"ExchangeView", &ExchangeView::Build},
      {"congratulationView", &BuildCongratulationWindow},
  };
  return windows;
}

}  // namespace game
