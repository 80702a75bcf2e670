#pragma once
#include <glm/glm.hpp>

#include "backend/sdl/Bitmap.h"

namespace backend {

// The pixels of one sprite before it becomes a texture, with its nine-slice border in pixels
// (left, right, top, bottom; zero for sprites that only scale) and how many of its pixels make
// one canvas unit at the reference size.
struct SpriteArt {
  Bitmap bitmap;
  glm::vec4 border{0.0f};
  float pixelsPerUnit = 1.0f;
};

}  // namespace backend
