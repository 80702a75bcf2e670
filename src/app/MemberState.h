#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The `state` fields of the membership, the purchase stand-in, the dial and the quests.
void AddMemberState(nlohmann::json& j);

}  // namespace app
