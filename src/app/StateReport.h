#pragma once
#include <string>

namespace app {

// The driver's `state` and `texts` lines, one JSON object each.
class StateReport {
 public:
  static std::string State();
  static std::string Texts();
};

}  // namespace app
