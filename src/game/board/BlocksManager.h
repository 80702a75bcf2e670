#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/board/AnimalBoard.h"
#include "game/state/BigNumber.h"
#include "game/state/ModelBlock.h"
#include "game/state/ModelBuild.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace game {

class Block;

// The board: the ordered slots on their staggered grid, and the one place where animals, gift
// boxes and eggs are put onto it. What each slot holds is its record in ManagerBlock.
class BlocksManager : public engine::Component, public AnimalBoard {
 public:
  // Set when the main scene's board wakes; null without a board.
  static BlocksManager* Instance();

  // Slots of the grid, counting the locked one.
  static constexpr int kMaxSlotsWithoutMembership = 14;
  static constexpr int kMaxSlotsWithMembership = 15;
  static constexpr int kCapacity = 16;
  static inline const std::string BlockPrefab = "Prefabs/UIBlock";
  static inline const std::string LockedBlockPrefab = "Prefabs/UIBlock_Lock";
  static inline const std::string EggPrefab = "Prefabs/Egg";
  static inline const std::string NormalEggPrefab = "Prefabs/Egg_Normal";

  engine::Node* start_tra = nullptr;            // where flying eggs set off
  std::string egg_obj = "Prefabs/EggFly";       // the flying egg
  static constexpr float kEggSpeed = 400;        // world units per second
  static constexpr float kEggArrival = 0.1f;     // nearer than this it has arrived
  engine::Node* MoreLayer = nullptr;            // membership window, opened from the locked slot
  std::vector<Block*> Blocks;
  bool isIniting = false;
  bool isBlocksPurchased = false;
  glm::vec2 _origin{-260.0f, 300.0f};
  float _horizonSpace = 111.0f;
  float _verticalSpace = 98.0f;
  float _horizonSpaceTemp = 24.0f;
  float _verticalSpaceTemp = 48.0f;
  engine::Node* expEffect = nullptr;
  engine::ParticleSystem* laterExpEffect = nullptr;
  engine::Node* ObstacleParent = nullptr;  // the planet the obstacles belong to
  std::vector<glm::vec3> ObstaclesP;
  std::vector<float> ObstaclesR;
  Block* _lockedBlock = nullptr;
  // The board's own layers; they stand in for the HUD's fields the HUD leaves unset.
  engine::Node* blockLayer = nullptr;
  engine::Node* animalLayer = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void InitBlocks(std::vector<ModelBlock> blocks);
  void AdjustBlockInfo(std::vector<ModelBlock>& blocks);
  void CreateBlock(std::optional<ModelBlock> info);
  void NewBlock(std::optional<ModelBlock> info, bool isLock);
  void CreateLockingBlock(int numOfBlocks);
  glm::vec3 GetBlockPos(int index) const;
  void BuyBlocks(int num);
  void WithdrawBlocks();
  void ReserveAnimals();
  void CreateBuilding(Block* block, const std::optional<ModelBlock>& info);
  void CreateBuilding(Block* block, int index, int level);
  // payType 0 coins, 1 diamonds, 2 free. True only when paid with coins.
  bool CreateBuildingByCoin(const BigNumber& showPrice, ModelBuild& buildModel, int buildLv, int payType);
  void CreateBuildingByOrder();
  void CreateGiftBox(int level, const std::string& type);
  void showegg(int count, int level, const std::string& type, engine::Node* eggObj);
  void ShowExpEffect();
  // The planet's sphere colliders, all but its own, become the runners' obstacles.
  void InitObstacle(engine::Node* planet);

  // Members have two more usable slots and no locked one.
  static bool IsMember();
  // The slots a new animal may go to: all but the trailing locked slot.
  int UsableSlotCount() const override;
  const std::vector<Block*>& Slots() const override { return Blocks; }
  void ShowMergeExperience(glm::vec3 at) override;
  void AvoidObstacles(RandomTrackOnSphere& track) const override;
  // A slot a new animal could land on now.
  bool HasFreeSlot() const;
  Block* BlockAt(int index) const;
  // Takes the animal off `slot` (its node is destroyed at the end of the frame) and empties the
  // slot's look; the slot's record is the caller's to save.
  static void DestroyAnimal(Block* slot);

 private:
  int Limit() const;
  int RandomGiftLevel() const;
  // Levels the egg's record, links it to its slot and keeps the slot reserved.
  void PlaceEgg(Block* block, const std::string& prefab, int level, const std::string& type);
  void RemoveLastBlock();
  void PlaceLockedBlockAt(int index);
};

}  // namespace game
