#pragma once

namespace game::runner {

inline constexpr const char* kRunnerSceneName = "Main";

// The runner's entry from the main screen's challenge button (after the HUD's closing
// transition): the next offline check is skipped, and the scene "Main" loads.
void EnterRunner();

}  // namespace game::runner
