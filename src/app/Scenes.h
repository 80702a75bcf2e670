#pragma once

namespace app {

// Registers every scene the game can load, and names the first one.
void RegisterScenes();
const char* FirstScene();

}  // namespace app
