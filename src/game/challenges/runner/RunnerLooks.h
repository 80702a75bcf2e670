#pragma once
#include <memory>

#include "engine/ui/Color.h"

namespace engine {
struct Mesh;
}

namespace game::runner {

// The shapes of the runner's scenery, built once and shared.
struct RunnerLooks {
  static constexpr float kPieceLength = 55.0f;
  static constexpr float kTrackHalfWidth = 5.8f;
  static constexpr int kPieceLooks = 3;

  // A unit cube (from -0.5 to 0.5) in one colour.
  static std::shared_ptr<engine::Mesh> Box(engine::Color color);
  // One track piece of look `look` (0 to 2): a plank road of short tiles between two rails,
  // from z = 0 to kPieceLength; tiles keep every triangle small, so that the piece under the
  // camera loses only what lies behind it.
  static std::shared_ptr<engine::Mesh> Piece(int look);
  // A flat ring of radius 1 on the ground, the lasso's loop.
  static std::shared_ptr<engine::Mesh> Loop(engine::Color color);
};

}  // namespace game::runner
