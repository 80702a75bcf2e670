#pragma once
#include <string>

namespace game {

// The text of a key: the older XML table first, then the text tables.
std::string LocalText(const std::string& key);

}  // namespace game
