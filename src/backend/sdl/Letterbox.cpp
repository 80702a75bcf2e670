/*
 * Computes the largest centred fit of the canvas and maps points both ways, ToUI undoing ToPixel.
 */
#include "backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace backend {

Letterbox::Letterbox(int outputWidth, int outputHeight) {
  // At least one pixel each way keeps scale_ above zero, since ToUI divides by it.
  const float w = static_cast<float>(std::max(outputWidth, 1)), h = static_cast<float>(std::max(outputHeight, 1));
  // The smaller ratio fits both directions.
  scale_ = std::min(w / engine::kCanvasWidth, h / engine::CanvasHeight());
  size_ = {engine::kCanvasWidth * scale_, engine::CanvasHeight() * scale_};
  // Whole pixels for the bars so that the canvas edge does not blur.
  origin_ = {std::floor((w - size_.x) * 0.5f), std::floor((h - size_.y) * 0.5f)};
}

glm::vec2 Letterbox::ToPixel(glm::vec2 ui) const {
  // Subtracting ui.y turns y up into y down.
  return {origin_.x + (ui.x + engine::kCanvasWidth * 0.5f) * scale_,
          origin_.y + (engine::CanvasHeight() * 0.5f - ui.y) * scale_};
}

glm::vec2 Letterbox::ToUI(glm::vec2 pixel) const {
  return {(pixel.x - origin_.x) / scale_ - engine::kCanvasWidth * 0.5f,
          engine::CanvasHeight() * 0.5f - (pixel.y - origin_.y) / scale_};
}

}  // namespace backend
