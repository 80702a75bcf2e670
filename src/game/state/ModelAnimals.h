#pragma once

namespace game {

// One row of the animal draws of the runner challenge.
struct ModelAnimals {
  int num = 0;
  float chance = 0;
  int value = 0;
  int min = 0;
  int max = 0;
};

}  // namespace game
