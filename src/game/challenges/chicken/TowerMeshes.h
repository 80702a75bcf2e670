#pragma once
#include <memory>

#include "engine/MeshRenderer.h"
#include "game/challenges/chicken/TowerLayout.h"

namespace game {

// The colours of one level's tower (the generator's `levelColors`).
struct TowerColors {
  engine::Color blob, obstacle, pillar, finish;
  // The background gradient, top and bottom (`LevelColors.backgroundGradients`).
  engine::Color skyTop, skyBottom;
};

// The tower's models, built from the layout's own measures so that what is drawn is what the
// contacts are computed on.
struct TowerMeshes {
  // One line of a ring: its twelve sectors' blobs and obstacles in one mesh, in the line's own
  // frame (the node turns it by the line's rotation).
  static std::shared_ptr<engine::Mesh> Line(const RingTemplate& ring, const TowerColors& colors);
  // The pillar, `unitHeight` tall per unit of its height scale, from its foot up.
  static std::shared_ptr<engine::Mesh> Pillar(engine::Color color, float unitHeight);
  // The finish platform, its top at the layout's finish height.
  static std::shared_ptr<engine::Mesh> Finish(engine::Color color);
  // A crown of golden balls round the pillar's top ring.
  static std::shared_ptr<engine::Mesh> Start();
  // The disc the animal rides on, white: the blade's colour tints it.
  static std::shared_ptr<engine::Mesh> Blade();
};

}  // namespace game
