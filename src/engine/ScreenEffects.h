#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace engine {

// Effects the front end applies to the whole finished frame.
struct ScreenEffects {
  // A twirl of the picture: inside the ellipse of `centerRadius` (centre x, y and radii x, y in
  // 0..1 of the frame) offsets from the centre turn by `rotation`, fully at the centre and not at
  // all at the rim.
  struct Twirl {
    glm::mat2 rotation{1.0f};
    glm::vec4 centerRadius{0.5f, 0.5f, 0.3f, 0.3f};
  };
  static inline std::optional<Twirl> twirl;
};

}  // namespace engine
