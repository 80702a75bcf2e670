/*
 * Holds an RGBA colour as floats, opaque white by default; Rgb(255, 0, 0) gives {1, 0, 0, 1}.
 */
#pragma once

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
