/*
 * Builds the track from random pieces laid in a row, adds more when the distance grows, and
 * switches each on or off by its distance from the rider.
 */
#include "game/challenges/runner/platforminstantiate.h"

#include <cmath>
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerLooks.h"
#include "game/challenges/runner/RunnerRules.h"

namespace game::runner {

void platforminstantiate::Start() { Lay(); }

void platforminstantiate::Lay() {
  if (!gm) return;
  const int count = RunnerRules::Platforms(noofpf, gm->course.distance);
  // Goes on from the pieces already laid, so repeated calls add just the missing ones; a smaller
  // count removes none.
  for (int i = static_cast<int>(pieces_.size()); i < count; ++i) {
    engine::Node* p = node()->AddChild("Platform" + std::to_string(i));
    p->localPosition = {0, 0, RunnerLooks::kPieceLength * static_cast<float>(i)};
    auto* r = p->AddComponent<engine::MeshRenderer>();
    r->mesh = RunnerLooks::Piece(engine::Random::Range(0, RunnerLooks::kPieceLooks));
    // The track slides past the following camera: drawn straight, never kept in a texture.
    r->keepInTexture = false;
    pieces_.push_back(p);
  }
}

void platforminstantiate::LateUpdate() {
  if (!gm) return;
  Lay();
  const float z = gm->course.z;
  for (engine::Node* p : pieces_) {
    const float nearEnd = p->localPosition.z, farEnd = nearEnd + RunnerLooks::kPieceLength;
    // A piece shows if any part of it lies in the window. With the rider at z 300 that is 100 to
    // 320: the piece from 55 to 110 shows, the one from 0 to 55 does not.
    const bool shown = farEnd > z - kDrawAhead && nearEnd < z + kDrawBehind;
    if (p->activeSelf() != shown) p->SetActive(shown);
  }
}

}  // namespace game::runner
