#pragma once
#include <array>

namespace game {

// Whether a coin purchase in the shop turns into a free-upgrade offer, and by how many levels;
// indexed by d = bought level - PlayerProgress::Get().maxBuildByCoinLv.
class CarFreeUp {
 public:
  static constexpr std::array<float, 6> rateArray = {0.15f, 0.15f, 0.3f, 0.3f, 0.5f, 0.5f};
  static constexpr std::array<int, 6> upLvArray = {1, 2, 2, 2, 3, 4};

  // Levels added for this purchase; 0 for no offer (always 0 unless paid with coins).
  static int GetFreeUpLv(int buildLv, int payType);
};

}  // namespace game
