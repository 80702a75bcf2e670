#pragma once

namespace game {

// One era of the "EraConfig" table: the animal levels it spans.
struct EraConfig {
  int Id = 0;
  int FromLevel = 0;
  int ToLevel = 0;
};

}  // namespace game
