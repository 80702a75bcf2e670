#include "game/board/ClickLock.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Node.h"
#include "game/board/MainGame.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"

namespace game {

void ClickLock::Update() {
  MainGame* gm = MainGame::Instance();
  if (!gm) return;
  const glm::vec3 up = glm::normalize(gm->CameraUp);
  const glm::vec3 current = node()->localRotation * glm::vec3(0, 1, 0);
  const float d = glm::dot(glm::normalize(current), up);
  if (d > 0.9999f) return;
  // Turn the icon by the smallest rotation that takes its up onto the camera's.
  node()->localRotation = glm::quat(glm::normalize(current), up) * node()->localRotation;
}

void ClickLock::OnClick() {
  if (WindowFlags::isUILayer) return;
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  tapped.Emit();
}

}  // namespace game
