/*
 * Sets the sprite from the saved level when the component starts; a null image is skipped.
 */
#include "game/challenges/capture/ChallengeCameraScript.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/challenges/capture/CaptureSave.h"

namespace game {

void ChallengeCameraScript::Start() {
  if (animalRawImage) animalRawImage->sprite = "animal/" + std::to_string(CaptureSave::MaxBuildLv());
}

}  // namespace game
