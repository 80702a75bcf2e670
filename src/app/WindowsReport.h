#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The `state` fields of the exchange, bubble, profile, ranking and more-games windows, the
// boost banner and the effects.
void AddWindowsState(nlohmann::json& j);

}  // namespace app
