/*
 * Fits the planet into a free band of the screen by moving it away from the camera rather than
 * scaling it, then lays the UI drop area over its projected outline. Place does all the work;
 * Start runs it once and Update again when the canvas height differs from the one last used.
 */
#include "game/board/PlanetPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace game {

void PlanetPlacement::Start() { Place(); }

void PlanetPlacement::Update() {
  // Place records the height after it has found a camera, so without one this stays unequal and
  // the placement is tried again next frame.
  if (placedFor_ != engine::CanvasHeight()) Place();
}

void PlanetPlacement::Place() {
  engine::Node* n = node();
  // The runners' space sits exactly on the planet.
  if (engine::Node* sphere = n->Find("Sphere")) {
    sphere->localPosition = glm::vec3(0.0f);
    sphere->localRotation = glm::quat(1, 0, 0, 0);
    sphere->localScale = glm::vec3(1.0f);
  }
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const glm::mat4 camWorld = cam->node()->WorldMatrix();
  const glm::vec3 eye(camWorld[3]);
  // A camera looks down its own -Z axis, hence the minus.
  const glm::vec3 forward = -glm::normalize(glm::vec3(camWorld[2]));
  const glm::vec3 up = glm::normalize(glm::vec3(camWorld[1]));
  const float canvasH = engine::CanvasHeight();
  placedFor_ = canvasH;
  const float aspect = engine::kCanvasWidth / canvasH;
  // The HUD keeps below the safe top, and the planet below the HUD.
  const float bandTop = canvasH / 2 - engine::SafeTop() - topReserve, bandBottom = -canvasH / 2 + bottomReserve;
  // On a canvas 1920 high with no safe inset, the band runs from 690 down to -425. That is 1115
  // high, or 1025 after both rim margins, unless the width share is smaller.
  const float diameter = std::min(maxWidthShare * engine::kCanvasWidth, bandTop - bandBottom - 2 * rimMargin);
  const float widthShare = std::max(diameter, 100.0f) / engine::kCanvasWidth;
  // Twice the band's middle over the height, which is the -1 to 1 screen scale: 265 / 1920, about
  // 0.14 above the centre.
  const float centreNdcY = (bandTop + bandBottom) / canvasH;
  const float tanHalf = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
  // Half the height the camera must see at the planet's distance for the diameter to fill
  // widthShare of the width; the field of view turns that into the distance.
  const float halfHeight = radius / (widthShare * aspect);
  const float distance = halfHeight / tanHalf;
  n->SetWorldPosition(eye + forward * distance + up * (centreNdcY * halfHeight));

  engine::Scene* scene = n->scene();
  engine::Node* area = scene ? scene->Find("planet") : nullptr;
  if (!area) return;
  const glm::vec3 centre = n->WorldPosition();
  const glm::vec3 c = cam->WorldToScreenPoint(centre);
  const glm::vec3 top = cam->WorldToScreenPoint(centre + up * radius);
  const float shown = 2.0f * std::abs(top.y - c.y);
  area->localPosition = glm::vec3(engine::Camera::ScreenToUI(glm::vec2(c)), 0.0f);
  area->rect.sizeDelta = glm::vec2(shown);
}

}  // namespace game
