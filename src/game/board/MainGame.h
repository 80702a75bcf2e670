#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class LineMove;

// The main scene's controller as the windows and the board see it: what they read of the scene
// and the few things they ask of it. The controller (flow/CarGameManager) is the one
// implementation.
class MainGame {
 public:
  // Null outside the main scene.
  static MainGame* Instance();

  engine::Node* ballon = nullptr;
  engine::Node* Sphere = nullptr;  // the runners' space on the planet
  bool isPlayerControl = false;    // the player is dragging: the board does not play itself
  float guideTime = 0;             // seconds without play, for the idle hint
  glm::vec3 CameraUp{0, 1, 0};     // the main camera's up, for things that stay upright

  struct Bubble {
    engine::Node* Go = nullptr;      // the bubble on the planet
    engine::Node* Effect = nullptr;  // flies to the coin counter when claimed
    LineMove* LM = nullptr;          // the effect's mover, looked up on first use
    int Countdown = 0;               // seconds after scheduling at which it shows
    float Factor = 0;                // reward factor; 0 when cleared
  };
  std::vector<Bubble> Bubbles;

  // One step of the quest with that id.
  virtual void UpdateDailyTask(const std::string& taskId) = 0;
  virtual void ProduceBubble(bool claimed) = 0;
  virtual float GetTotalBubblesFactor() const = 0;
  virtual void StopBalloon() = 0;
  virtual void StopGuideAnimation() = 0;
  virtual void SetPlayerControl(bool value) = 0;
  // Experience from a merge; `queue` defers the level-up window behind the new-level announcement.
  virtual void RefreshLevelData(int exp, bool queue) = 0;

 protected:
  MainGame() = default;
  ~MainGame() = default;
  // The controller names itself the current one when it wakes, and stops being it when destroyed.
  void BecomeCurrent();
  void StopBeingCurrent();
};

}  // namespace game
