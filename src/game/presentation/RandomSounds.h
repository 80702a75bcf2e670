#pragma once
#include <string>

#include "engine/Component.h"

namespace game {

// The chicken game's clucking timer: a random wait between `min` and `max` seconds. The cluck
// itself is not played.
class RandomSounds : public engine::Component {
 public:
  std::string chickenClok;
  float min = 0;
  float max = 0;

  float RandomTime() const;
  void PlaySound() {}
};

}  // namespace game
