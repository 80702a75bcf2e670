#pragma once
#include <array>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// The chicken game's first-visit guide ("NewPlayerStep6"): three pages, one after the other,
// each moved on by its button (`NpcClicked` with steps 7, 8 and 9).
class ChallengeGuide : public engine::Component {
 public:
  static inline ChallengeGuide* _instance = nullptr;
  std::array<engine::Node*, 3> npc{};
  engine::Node* maskUI = nullptr;
  int _step = -1;  // the page shown

  void Awake() override;
  void OnDestroy() override;
  // The button of the page shown.
  void Next() { NpcClicked(7 + _step); }
  void NpcClicked(int step);
};

}  // namespace game
