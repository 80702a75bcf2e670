#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "game/challenges/chicken/RingTemplate.h"
#include "game/challenges/chicken/TowerLayout.h"
#include "game/challenges/chicken/TowerMeshes.h"

namespace engine {
class Node;
}

namespace game {

// Builds the tower of a level: "Last Level" + 8 rings, each a copy of one of `blocks` chosen at
// random, stacked `blockHeigth` apart and turned `rotationOffset` degrees against the one below,
// between the finish at the foot and the start at the top, round a pillar. Also lets cut lines
// fall away.
class LevelGenerator : public engine::Component {
 public:
  std::span<const RingTemplate> blocks = RingTemplate::All();
  float blockHeigth = TowerLayout::kBlockHeight;
  float rotationOffset = TowerLayout::kRotationOffset;
  int levelLength = 3;            // rings, once generated
  engine::Node* player = nullptr;  // the animal's body, put above the start
  engine::Node* background = nullptr;
  engine::Node* distanceTarget = nullptr;
  // One set per level, in turn.
  std::vector<TowerColors> levelColors = DefaultColors();

  // Rings for a chicken level.
  static int RingsFor(int level) { return level + 8; }
  void GenerateLevel();
  const TowerLayout& layout() const { return layout_; }
  engine::Node* level() const { return level_; }
  // Breaks line `index`: it stops counting at once and falls away.
  void BreakLine(int index);
  int falling() const { return static_cast<int>(falling_.size()); }

  void Update() override;
  void LateUpdate() override;

  static std::vector<TowerColors> DefaultColors();

 private:
  struct Falling {
    engine::Node* node;
    float time;
    float spin;
  };
  TowerLayout layout_;
  engine::Node* level_ = nullptr;
  std::vector<engine::Node*> lineNodes_;
  std::vector<Falling> falling_;
  engine::Node* pillar_ = nullptr;
  float pillarTop_ = 0, pillarUnit_ = 1;
};

}  // namespace game
