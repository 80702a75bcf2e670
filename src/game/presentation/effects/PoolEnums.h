#pragma once
#include <array>
#include <string>

namespace game {

// The ids of the effect pools and their names.
class PoolEnums {
 public:
  enum PoolId : int {
    None = 0,
    Fx_item_coins = 1,
    Fx_item_diamonds = 2,
    Particle_Boom = 3,
    Particle_Move = 4,
    Particle_GoldFlash = 5,
    Particle_Merge = 6,
    Animal_Num = 7,
    Animal_Baodian = 8,
    FloatGain = 9,
  };
  static inline const std::array<std::string, 10> PoolKey = {
      "none",          "Fx_item_coins",      "Fx_item_diamonds", "Particle_Boom", "Particle_Move",
      "Particle_GoldFlash", "Particle_Merge", "Animal_Num",       "Animal_Baodian", "FloatGain"};
  // "none" for an id outside the table.
  static const std::string& GetPoolKey(int id) {
    return id >= 0 && id < static_cast<int>(PoolKey.size()) ? PoolKey[id] : PoolKey[0];
  }
};

}  // namespace game
