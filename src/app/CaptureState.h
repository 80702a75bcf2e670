#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The capture game in the driver's `state`: `capture` is null outside its scene, else the level,
// the 9 rows of cells ('.' open, '#' blocked, 'A' the animal), the animal, the result, the taps
// and the coins won.
void AddCaptureState(nlohmann::json& j);

}  // namespace app
