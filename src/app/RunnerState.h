#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The runner challenge in the driver's `state`: `runner`, null outside its scene.
void AddRunnerState(nlohmann::json& j);

}  // namespace app
