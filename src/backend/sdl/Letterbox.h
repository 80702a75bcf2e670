#pragma once
#include <glm/glm.hpp>

namespace backend {

// Fits the portrait reference canvas into an output of any size, centred, keeping its aspect;
// the bars either side stay empty. Converts between output pixels (origin top left, y down)
// and UI units (origin at the canvas centre, y up).
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(int outputWidth, int outputHeight);

  // The canvas area inside the output, in pixels.
  glm::vec2 origin() const { return origin_; }
  glm::vec2 size() const { return size_; }
  // Output pixels per canvas unit.
  float scale() const { return scale_; }

  glm::vec2 ToPixel(glm::vec2 ui) const;
  glm::vec2 ToUI(glm::vec2 pixel) const;

 private:
  glm::vec2 origin_{0.0f};
  glm::vec2 size_{0.0f};
  float scale_ = 1.0f;
};

}  // namespace backend
