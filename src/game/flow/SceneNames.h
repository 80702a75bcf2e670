#pragma once

namespace game {

// The scenes of the main flow by name.
inline constexpr const char* kLauncherScene = "Launcher";
inline constexpr const char* kPreludeScene = "Prelude";
inline constexpr const char* kMainScene = "mainScene";

}  // namespace game
