#pragma once
#include <string>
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
  // Each line stays long enough to be read (a tap goes on at once), at least this long.
  static constexpr float kLineAtLeast = 3.0f;
  static constexpr float kSecondsPerCharacter = 0.07f;
  // The seconds a line of `text` stays up.
  static float ReadingSeconds(const std::string& text);
  static constexpr float kSpinDegreesPerSecond = 70.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Skip();
  bool finished() const { return finished_; }

 private:
  engine::Routine PlayLines();
  void Finish();
  engine::Node* planet_ = nullptr;
  engine::RoutineId lines_ = 0;
  bool tapped_ = false;  // the line on show was tapped away
  bool finished_ = false;
};

}  // namespace game
