/*
 * Turns presses and the finger's position into the animal's descent and its turn round the tower.
 * BladeDown and BladeUp set the wanted speed, Update reads the steering while held, and
 * FixedUpdate moves the body and has the blade check the path just covered. Positive speed is
 * downwards, so the bounce and the knock are negative speeds that die away by themselves.
 */
#include "game/challenges/chicken/BladeController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/Animator.h"
#include "engine/CanvasSize.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/challenges/chicken/Blade.h"
#include "game/challenges/chicken/ChickenRun.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/challenges/chicken/TowerLayout.h"

namespace game {

float BladeController::DifficultyRatio(int animalLevel, int chickenLevel) {
  // Level 3 against 6 gives 0.5, and 8 against 5 is capped at 1. The inner max avoids a division
  // by zero.
  return std::min(static_cast<float>(animalLevel) / static_cast<float>(std::max(1, chickenLevel)), 1.0f);
}

std::vector<glm::vec3> BladeController::DefaultScales() {
  // Bigger animals stand a little bigger on the tower, never wider than a blob.
  std::vector<glm::vec3> s;
  // Sizes run from 1.508 at level 1 to 1.9 at level 50.
  for (int lv = 1; lv <= 50; ++lv) s.emplace_back(1.5f + 0.4f * static_cast<float>(lv) / 50.0f);
  return s;
}

void BladeController::Init() {
  screenCenterX = std::floor(engine::kCanvasWidth / 2);
  speed = speedNormal;
  const int level = ChickenSave::AnimalLevel();
  difficultyRatio = DifficultyRatio(level, ChickenSave::Level());
  if (!Visual) return;
  // Clears the previous model, so Init can run again without stacking two.
  Visual->DestroyChildren();
  engine::Node* model = Visual->AddChild("Model");
  model->localPosition = {0, 0, 0};
  // Levels start at 1; one past the end of the table gets 1.6.
  const glm::vec3 scale = static_cast<size_t>(level) <= aniamlScale.size() ? aniamlScale[static_cast<size_t>(level - 1)] : glm::vec3(1.6f);
  auto* look = model->AddComponent<engine::MeshRenderer>();
  look->billboardSprite = "animal/" + std::to_string(level);
  look->billboardSize = scale.y;
  chickenAnim = model->AddComponent<engine::Animator>();
  chickenAnim->SetEnabled(false);
}

float BladeController::height() const { return rb ? rb->localPosition.y : 0.0f; }

void BladeController::SetAngle(float degrees) {
  angle_ = TowerLayout::Wrap(degrees);
  if (rb) rb->localRotation = glm::angleAxis(glm::radians(angle_), glm::vec3(0, 1, 0));
}

void BladeController::Update() {
  if (!rotate) return;
  const glm::vec2 p = engine::Engine::Instance().input().pointerPosition();
  mousePos = {p.x + engine::kCanvasWidth / 2, p.y + engine::CanvasHeight() / 2};
  // Positive with the finger left of the centre, which makes the angle grow.
  xDif = screenCenterX - mousePos.x;
  rotationSpeed = xDif * rotationMultiplyier * engine::Time::deltaTime * difficultyRatio;
}

void BladeController::FixedUpdate() {
  if (!rb) return;
  const float step = engine::Time::fixedDeltaTime;
  // Each step closes a fixed share of the gap: at 0.2, a press from rest gives 1.2, 2.16, 2.928
  // and so on towards 6.
  speed = speed + (wantedSpeed - speed) * acceleration;
  const float h0 = height(), a0 = angle_;
  rb->localPosition.y -= speed * step;
  if (rotate) SetAngle(angle_ + rotationSpeed * step);
  if (blade) {
    blade->vel = std::abs(speed);
    // Gets both ends of the step, so blobs passed between two positions are not missed. The body
    // has already moved when the blade's signals fire.
    blade->Sweep(h0, height(), a0, angle_);
  }
}

void BladeController::BladeDown() {
  // A run that is over takes no more presses.
  if (run && run->Ended()) return;
  wantedSpeed = speedPressed;
  pressed.Emit();
  rotate = true;
  if (chickenAnim) {
    chickenAnim->SetEnabled(true);
    chickenAnim->Play("run");
  }
}

void BladeController::BladeUp() {
  const bool wasHolding = rotate;
  rotate = false;
  if (chickenAnim) chickenAnim->SetEnabled(false);
  // After the finish the animal stays where it landed.
  if (run && run->won()) return;
  // Only a real release bounces; a stray one would otherwise kick a resting animal upwards. With
  // the default settings the speed then fades to -4, -3.2 and so on.
  if (wasHolding) speed = -5;
  wantedSpeed = speedNormal;
  released.Emit();
}

void BladeController::Knocked() {
  BladeUp();
  // Set after BladeUp, which would overwrite it with its own -5.
  speed = -20;
}

void BladeController::Stop() {
  // The wanted speed has to be cleared too, or FixedUpdate would ease the animal back into motion.
  speed = wantedSpeed = rotationSpeed = 0;
  rotate = false;
  if (chickenAnim) chickenAnim->SetEnabled(false);
}

}  // namespace game
