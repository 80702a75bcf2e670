#pragma once

namespace game {

inline constexpr const char* kLauncherScene = "Launcher";
inline constexpr const char* kPreludeScene = "Prelude";
inline constexpr const char* kMainScene = "mainScene";

// Registers the launcher, the prelude, the main scene and the interlude with the engine.
void RegisterGameScenes();

}  // namespace game
