#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The tutorial and the idle hint hand in the driver's `state`: `tutorial` (the lesson, its step,
// what the hand points at: `press`, and `to` for a drag) and `hint`.
void AddGuideState(nlohmann::json& j);

}  // namespace app
