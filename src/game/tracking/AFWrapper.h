#pragma once
#include <string>

namespace game {

// The attribution service: one rich event per report, its one parameter name -> value.
class AFWrapper {
 public:
  static void TrackEvent(const std::string& eventName, const std::string& eventValues);
};

}  // namespace game
