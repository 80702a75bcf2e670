#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "game/state/BigNumber.h"

namespace engine {
class Text;
}

namespace game {

// One time-warp offer: the coins that `time` hours of income bring, paid at once for `diamond`
// diamonds. Refreshes whenever its window shows.
class BoostsItemView : public engine::Component {
 public:
  engine::Text* TitleText = nullptr;
  engine::Text* GetText = nullptr;
  engine::Text* DiamondNeedText = nullptr;
  engine::Text* DescriptionTexts = nullptr;
  double diamond = 0;
  int time = 0;
  // The announcement's icon for less than a day, a day and more than a day.
  std::array<std::string, 3> TimeKeepers = {"ui/time", "ui/timekeeper", "ui/rocket"};
  BigNumber income;

  void OnEnable() override;
  void GetCoins();
  // "1 day", "2 days", "4 hours" in the player's language (in Chinese "1天", "4小时").
  std::string Hours2Day() const;
  // `time` hours of the base income per second times the income multiplier.
  static BigNumber IncomeOfHours(int hours);
};

}  // namespace game
