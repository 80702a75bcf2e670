#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "game/state/FieldMap.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class Block;

// One animal standing on a slot of the board: dragged to merge, move, swap, sell or send it to
// the planet, tapped to call its runner back.
class Animal : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IPointerClickHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
 public:
  static constexpr int maxLevel = 50;

  int level = 1;
  int exp = 100;
  bool isInit = false;
  game::Block* Block = nullptr;
  engine::Node* _rectTrans = nullptr;
  engine::Image* icon = nullptr;
  glm::vec3 m_Origin{0.0f};
  bool hasRole = false;
  engine::Handle<engine::Node> role;
  FieldMap buildInfo;
  bool isAutoMergeForRunning = false;
  bool isOnAutoMerge = false;
  glm::vec3 originalPos{0.0f};
  // The finger holds this animal (from the start of a drag to its end): nothing else moves,
  // merges or sends it meanwhile.
  bool held = false;
  int SuperMergerInterval = 30;
  bool _bIsSuperMerger = false;

  void Start() override;
  void OnDestroy() override;

  // Reads this level's build row; the icon follows the level.
  void InitBuildingData();
  void CompoundCheck();
  void CompoundCheckDismiss();
  // The super-merge offer, when it comes up, replaces the merge; the window merges later.
  void Merge(Animal* other, bool byTrigger, int superLevel);
  void DoMerge(Animal* other, int superLevel);
  // An animal of `level` came onto the board: a level above the highest reached becomes the
  // highest, with its unlock window and the buy button's new offer. True when it was new.
  static bool ReachLevel(int level);
  void ChangeLocation(game::Block* target);
  void Sell2Destroy();
  void CreateRoleOnCycle(engine::Node* start, bool isInit, glm::vec3 MousePos);
  void StopRunning();
  void ChangeShared();
  void AutoRunWithMergeEnd();
  engine::Routine DelayToSetting();
  engine::Routine Return();
  engine::Routine ResetSuperMerge();
  // The slot handling after a drop: merge, move or swap with whatever stands on `target`.
  void DropOnBlock(game::Block* target);

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerClick(const engine::PointerEventData& e) override;
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

 private:
  // Takes the runner off the planet and lowers the income and the runner count.
  void CallRunnerBack();
  // The slot under the released animal, if any.
  game::Block* BlockUnder() const;
};

}  // namespace game
