#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The `state` fields of the cross-promotion and the offer wall (`promo`), the scheduled
// reminders (`notifications`) and the rating prompt (`rating`).
void AddPromoState(nlohmann::json& j);

}  // namespace app
