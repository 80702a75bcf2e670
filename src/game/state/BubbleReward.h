#pragma once

namespace game {

// One row of the "BubbleReward" table; Probability is normalised over the table.
struct BubbleReward {
  int Id = 0;
  float Factor = 0;
  float Probability = 0;
  int MinInterval = 0;
  int MaxInterval = 0;
};

}  // namespace game
