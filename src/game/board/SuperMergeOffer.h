#pragma once

namespace game {

class Animal;

// Where a drop's super-merge offer goes. The super-merge window registers itself here while it
// lives; without one the drop merges at once.
class SuperMergeOffer {
 public:
  virtual ~SuperMergeOffer() = default;
  // The dropped animal and the one it was dropped on; the window merges them later with
  // active->Merge(passive, false, finalLevel).
  virtual void SetView(Animal* active, Animal* passive) = 0;

  static inline SuperMergeOffer* window = nullptr;
};

}  // namespace game
