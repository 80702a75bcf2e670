#pragma once
#include <string>

#include "engine/Component.h"

namespace game {

// The launcher scene's controller: the service stand-ins are up by its first frame; it opens
// the story prelude on the first run and the main scene on every later one.
class CarLauncher : public engine::Component {
 public:
  // When set, the next frame loads the chosen scene and clears it.
  bool loadNext = false;

  void Start() override;
  void Update() override;
  // "mainScene" once the prelude was watched, else "Prelude".
  static std::string NextScene();

 private:
  // A save file the settings panel accepted: imported before the game starts again.
  static void ImportPending();
};

}  // namespace game
