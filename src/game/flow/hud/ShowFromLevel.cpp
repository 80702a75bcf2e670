/*
 * Compares the highest animal level with the threshold each frame and switches the first child
 * when its state differs.
 */
#include "game/flow/hud/ShowFromLevel.h"

#include "engine/Node.h"
#include "game/state/PlayerProgress.h"

namespace game {

void ShowFromLevel::Update() {
  engine::Node* target = node()->GetChild(0);
  const bool show = PlayerProgress::Get().getMaxBuildLv >= level;
  if (target && target->activeSelf() != show) target->SetActive(show);
}

}  // namespace game
