#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

class Block;
class RandomTrackOnSphere;

// The board as an animal sees it: its slots, the merge's experience flight and the planet's
// obstacles. The board (BlocksManager) is the one implementation and names itself current
// while it lives, so that the animal needs no more of it.
class AnimalBoard {
 public:
  // Null without a board.
  static AnimalBoard* Instance();

  static inline const std::string AnimalPrefab = "Prefabs/CommonAnimal";

  // The slots in their order, counting the locked one.
  virtual const std::vector<Block*>& Slots() const = 0;
  // The slots an animal may stand on: all but the trailing locked slot.
  virtual int UsableSlotCount() const = 0;
  // A merge's experience flies from `at` to the player's head.
  virtual void ShowMergeExperience(glm::vec3 at) = 0;
  // A new runner steers round the planet's obstacles.
  virtual void AvoidObstacles(RandomTrackOnSphere& track) const = 0;

 protected:
  AnimalBoard() = default;
  ~AnimalBoard() = default;
  void BecomeCurrent();
  void StopBeingCurrent();
};

}  // namespace game
