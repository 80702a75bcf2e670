#pragma once
#include <map>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class FreeAnimalOffer;
class MainHud;

// The automatic pop-ups: every AutoShowPageInterval seconds with no window open, the next entry
// of a shuffled cycle of six (balloon, dial, speed, auto-merge, bubbles, free animal) that can
// open, opens. While a lesson, a story scene or an ad holds the screen, the queue waits and its
// countdown starts again afterwards.
class PopUpQueue {
 public:
  PopUpQueue(MainHud& hud, FreeAnimalOffer& freeOffer) : hud_(hud), freeOffer_(freeOffer) {}

  float AutoShowPageInterval = 180;
  float _autoShowPageCountdown = 0;
  std::map<int, bool> _bOpenList;
  std::vector<int> _openSort;

  // One frame of the countdown.
  void Tick(float dt);
  // Opens the next entry that can open, starting a fresh cycle when none is left.
  void Pop();
  // A fresh shuffled cycle.
  void Shuffle();
  void ResetCountdown() { _autoShowPageCountdown = AutoShowPageInterval; }
  // A lesson runs, a story scene is up, or an ad is asked for or showing: nothing may pop up.
  static bool Held();

 private:
  bool TryOpen(int entry);
  static void Press(engine::Node* button);

  MainHud& hud_;
  FreeAnimalOffer& freeOffer_;
};

}  // namespace game
