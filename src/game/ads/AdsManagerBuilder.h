#pragma once

namespace engine {
class Scene;
}

namespace game {

// The ad manager, the second network's adapter and the ad card, built into the first scene of a
// run; they move to the persistent holder and live until the process ends. Building them again
// in a later scene is harmless: the newcomers remove themselves.
void BuildAdsManager(engine::Scene& scene);

}  // namespace game
