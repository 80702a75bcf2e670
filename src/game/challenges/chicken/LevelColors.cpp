/*
 * Colours a stack of bands, top first, in even steps between the two colours of a chosen pair; a
 * gradient index out of range is clamped, and with no gradients nothing changes.
 */
#include "game/challenges/chicken/LevelColors.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace game {

std::vector<std::pair<engine::Color, engine::Color>> LevelColors::DefaultGradients() {
  using C = engine::Color;
  return {{C::Rgb(120, 200, 255), C::Rgb(255, 226, 190)},  // morning
          {C::Rgb(255, 160, 190), C::Rgb(255, 236, 170)},  // candy
          {C::Rgb(90, 110, 220), C::Rgb(200, 150, 255)},   // dusk
          {C::Rgb(90, 210, 190), C::Rgb(230, 255, 200)}};  // lagoon
}

void LevelColors::Apply(int gradient) {
  if (backgroundGradients.empty()) return;
  applied = std::clamp(gradient, 0, static_cast<int>(backgroundGradients.size()) - 1);
  const auto& [top, bottom] = backgroundGradients[static_cast<size_t>(applied)];
  const size_t n = bands.size();
  for (size_t i = 0; i < n; ++i) {
    // Runs from 0 at the first band to 1 at the last; a lone band takes the top colour, which
    // avoids dividing by zero.
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    bands[i]->color = {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1};
  }
}

}  // namespace game
