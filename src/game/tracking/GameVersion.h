#pragma once
#include <string>

namespace game {

// Dotted version numbers (major.minor[.build[.revision]]).
struct GameVersion {
  // Whether the remote version asks for an update of `local`: not when it is empty or the same
  // text; otherwise when it compares greater part by part ("1.10" > "1.9"). A version that is not
  // a dotted number never does.
  static bool NeedsUpdate(const std::string& local, const std::string& remote);
};

}  // namespace game
