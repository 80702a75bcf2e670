#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The chicken game in the driver's `state`: `chicken` is null outside "Level 0", else the level,
// the rings, where the animal is, the run's result and the line of blobs below the animal.
void AddChickenState(nlohmann::json& j);

}  // namespace app
