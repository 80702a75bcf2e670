#include "game/challenges/chicken/RingTemplate.h"

#include <array>

namespace game {

std::span<const RingTemplate> RingTemplate::All() {
  // Each leaves a way down at least two sectors wide; the turning ones ask for steering.
  static constexpr std::array<RingTemplate, 8> kRings = {{
      {"oooooooooooo", 0, 0},
      {"ooooooooooXX", 0, 30},
      {"oooooXXooooo", 0, 45},
      {"ooo.oooXXooo", 0, 90},
      {"XXooooooXXoo", 0, 0},
      {"oo.oo.oo.oo.", 0, 60},
      {"ooooXXXooooo", 0, -45},
      {"ooXoooooXooo", 0, 30},
  }};
  return kRings;
}

}  // namespace game
