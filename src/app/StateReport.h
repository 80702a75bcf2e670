#pragma once
#include <string>

namespace app {

// The driver's `state`, `texts` and `nodes` lines, one JSON object each.
class StateReport {
 public:
  static std::string State();
  static std::string Texts();
  // The visible nodes a pointer can press or drag, with their canvas rects (pixels, top left).
  static std::string Nodes();
};

}  // namespace app
