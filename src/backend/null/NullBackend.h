#pragma once
#include "engine/Backend.h"

namespace backend {

// Headless front end: no pixels, only a count of frames.
class NullBackend : public engine::Backend {
 public:
  void Draw(engine::Engine&) override { ++frames; }
  long frames = 0;
};

}  // namespace backend
