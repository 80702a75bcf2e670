#pragma once
#include "engine/Component.h"

namespace game {

// The prelude until the story acts are written: one page of text and a continue button that
// marks the prelude watched and opens the main scene.
class PreludeScreen : public engine::Component {
 public:
  void Continue();
};

}  // namespace game
