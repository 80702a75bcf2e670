#pragma once

namespace game {

// One mist area of the "MistConfig" table; Bonus is cumulative along the chain.
struct MistConfig {
  int Id = 0;
  int Era = 0;
  float Bonus = 0;
  int NextId = 0;
  float Price = 0;
  int PriceUnit = 0;
};

}  // namespace game
