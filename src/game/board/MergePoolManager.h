#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class Text;
}

namespace game {

class Animal;
class Block;
class MainHud;

// The automatic-merge boost at work: while it runs, taps the free-animal glow twice a second,
// pairs equal animals on the board and glides one of each pair onto the other, so that the
// ordinary drop merges them. A drag, a window or an advertisement stops and undoes it all.
class MergePoolManager : public engine::Component {
 public:
  struct Pair {
    int standing = 0;  // BlockId of the slot whose animal stays
    int moving = 0;    // BlockId of the slot whose animal glides
  };
  struct Glide {
    engine::TweenId tween = 0;
    bool playing = false;
  };

  float autoMergeTimeSpan = 0.6f;
  float tweenTime = 0.2f;
  std::map<int, Glide> tweeners;
  std::map<int, Pair> mergePool;
  std::map<int, int> blockMergeInfo;  // slot BlockId -> pair id
  static inline bool isRunning = false;
  int index = 0;
  int count = 0;
  float getAnimalTime = 0;
  float searchAnimalTime = 0;
  float playTime = 0;

  static constexpr int kMaxPairId = 1000;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Routine SearchAnimalForMerge();
  engine::Routine SetTweenForMerge();
  engine::Routine PlayTween();
  void RemoveByKey(int id);
  void ClearAll();

 private:
  // A window layer, a drag or an advertisement is in the way.
  static bool Interrupted();
  // After a routine's wait: false (and everything undone) when interrupted meanwhile.
  bool StillActive();
  static Block* SlotById(int blockId);
  bool Paired(int blockId) const;
  void FinishGlide(int id);
  // The auto-merge button shows the time left while the boost runs, its caption otherwise.
  void ShowTimeLeft(MainHud& canvas, bool running);

  const engine::Text* shownOn_ = nullptr;  // the text last written, and the seconds it shows
  long long shownSeconds_ = -1;
};

}  // namespace game
