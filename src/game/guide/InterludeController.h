#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/guide/DisplayConfig.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

class DialogBox;

// The interlude between two eras: the old planet spins in its own scene while the era's effects
// and story lines play, then the main scene enters the next era. Skippable.
class InterludeController : public engine::Component {
 public:
  // The controller of the loaded interlude; null otherwise.
  static InterludeController* Instance();

  float DialogInterval = 1.0f;
  std::vector<DisplayConfig> Effects;  // by era - 1, the era being left
  engine::Node* BtnSkip = nullptr;
  DialogBox* Dialog = nullptr;
  engine::Camera* Camera = nullptr;
  engine::Node* PlanetHolder = nullptr;
  int era = 1;
  static constexpr float kSkipShownFor = 5.0f;
  static constexpr float kExitAfterSkipHidden = 0.5f;
  static constexpr float kSpinDegreesPerSecond = 70.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Skip();
  bool finished() const { return finished_; }

 private:
  engine::Routine PlayLines();
  engine::Routine ExitTimer();
  void Finish();
  engine::Node* planet_ = nullptr;
  engine::RoutineId lines_ = 0, exit_ = 0;
  bool finished_ = false;
};

}  // namespace game
