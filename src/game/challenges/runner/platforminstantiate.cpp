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
  for (int i = static_cast<int>(pieces_.size()); i < count; ++i) {
    engine::Node* p = node()->AddChild("Platform" + std::to_string(i));
    p->localPosition = {0, 0, RunnerLooks::kPieceLength * static_cast<float>(i)};
    p->AddComponent<engine::MeshRenderer>()->mesh =
        RunnerLooks::Piece(engine::Random::Range(0, RunnerLooks::kPieceLooks));
    pieces_.push_back(p);
  }
}

void platforminstantiate::LateUpdate() {
  if (!gm) return;
  Lay();
  const float z = gm->course.z;
  for (engine::Node* p : pieces_) {
    const float mid = p->localPosition.z + RunnerLooks::kPieceLength / 2;
    const bool shown = std::abs(mid - z) < kDrawRange;
    if (p->activeSelf() != shown) p->SetActive(shown);
  }
}

}  // namespace game::runner
