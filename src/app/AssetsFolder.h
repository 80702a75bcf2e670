#pragma once
#include <filesystem>

namespace app {

// Where the game's assets are: beside an installed, unpacked or moved executable in
// "../share/tinyark", else the source tree the build came from.
std::filesystem::path AssetsFolder();

}  // namespace app
