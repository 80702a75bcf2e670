#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "game/state/ModelBlock.h"

namespace engine {
class Node;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Animal;

// One slot of the board: its badge and markers and what stands on it. What it holds is its
// record in the board's store (ManagerBlock), read from there and changed only there.
class Block : public engine::Component, public engine::IPointerClickHandler {
 public:
  int BlockId = 0;
  bool isBlockBlock = false;
  engine::Node* MoreLayer = nullptr;
  engine::Node* lightFrame = nullptr;
  engine::Text* LevelText = nullptr;
  Animal* animal = nullptr;
  engine::Node* Running = nullptr;
  engine::ParticleSystem* MergeEffect = nullptr;
  engine::ParticleSystem* HatchEffect = nullptr;
  // The egg resting here or flying here; it reserves the slot from the moment it sets off.
  engine::Handle<engine::Node> egg;

  // The slot's saved record; none for the locked slot.
  std::optional<ModelBlock> Record() const;
  void Light();
  void Dim();
  void SetLevel(int level);
  void SetRunning(bool running);
  bool IsRunning() const;
  bool HasEgg() const;
  bool IsOccupied() const { return HasEgg() || animal || isBlockBlock; }
  bool IsEmpty() const { return !HasEgg() && !animal && !isBlockBlock; }
  void ShowHatchEffect();
  void ShowMergeEffect();

  void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
