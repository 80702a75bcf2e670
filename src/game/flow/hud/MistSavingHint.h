#pragma once
#include <optional>

#include "engine/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// A short line over the buy button while saving for the next mist beats buying: the mist is
// paid for within a few minutes of the income shown, and the offered animal would put it off
// by more than it earns meanwhile. A player who buys whenever the button allows takes far
// longer over the mists than one who saves; this says when to save. The first child of the
// node holds the line; it is shown only while the hint holds.
class MistSavingHint : public engine::Component {
 public:
  // The mist is near when the income pays it within this long.
  static constexpr double kWithinSeconds = 600;
  // A purchase that puts the mist off by less than this is small change.
  static constexpr double kDelaySeconds = 30;

  engine::Text* text = nullptr;

  // All amounts as log10: the coins, the next mist's price, the income per second shown, the
  // offered animal's price and what it would earn a second on the planet. The seconds left to
  // the mist when saving beats buying, or nothing.
  static std::optional<double> SavingSeconds(double coins, double mistPrice, double income, double buyPrice,
                                             double buyEarns);

  void Update() override;

 private:
  float elapsed_ = 1;  // the first frame looks at once
};

}  // namespace game
