#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Animator;
class Camera;
class Node;
}  // namespace engine

namespace game {

class Blade;
class ChickenRun;

// Moves the animal: held, it descends with acceleration and turns round the tower with the
// finger's offset from the screen centre; released, it bounces up a little and stops. The run it
// plays in is asked, never told: a press it takes raises `pressed`, a release `released`.
class BladeController : public engine::Component {
 public:
  float speedPressed = 6;
  float acceleration = 0.2f;
  float rotationMultiplyier = 24;
  float xDif = 0;
  engine::Animator* chickenAnim = nullptr;
  engine::Node* Visual = nullptr;
  // The model's size by animal level, level L at L - 1.
  std::vector<glm::vec3> aniamlScale;
  float rotationSpeed = 0;  // degrees a second
  float speedNormal = 0;    // released: the animal stays
  float speed = 0;
  float wantedSpeed = 0;
  float difficultyRatio = 1;
  float screenCenterX = 0;  // canvas units from the left edge
  bool rotate = false;
  glm::vec2 mousePos{0};
  engine::Node* rb = nullptr;  // the body: its height and its turn round the tower
  engine::Camera* mainCamera = nullptr;
  Blade* blade = nullptr;
  const ChickenRun* run = nullptr;
  engine::Signal<> pressed;   // the animal set off down the tower
  engine::Signal<> released;  // let go before the finish

  void Awake() override { Init(); }
  void Init();
  void Update() override;
  void FixedUpdate() override;

  void BladeDown();
  void BladeUp();
  // An obstacle: the animal lets go and is knocked back up.
  void Knocked();
  // At the finish: no more movement.
  void Stop();

  float height() const;
  // The animal's angle round the tower, degrees.
  float angle() const { return angle_; }
  void SetAngle(float degrees);

  // The steering factor: 1 up to the animal's own level, then the animal level over the chicken level.
  static float DifficultyRatio(int animalLevel, int chickenLevel);
  static std::vector<glm::vec3> DefaultScales();

 private:
  float angle_ = 0;
};

}  // namespace game
