#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// Flat vector art in a 128 x 128 box (x right, y down).
struct Shape {
  enum class Kind { Circle, Ellipse, Polygon, Capsule };
  Kind kind = Kind::Circle;
  // Circle: cx cy r; Ellipse: cx cy rx ry degrees; Polygon: x y pairs; Capsule: x0 y0 x1 y1 r.
  std::vector<float> v;
  Color color;
};

// How a sprite the game names is drawn by the front end: an emoji glyph, recoloured and sized,
// with shapes laid over it, or shapes alone. The game fills these from its content tables.
struct SpriteLook {
  std::string glyph;
  float hue = 0;  // degrees
  float saturation = 1, lightness = 1;
  float size = 1;                // of the box
  Color tint{1, 1, 1, 1};        // multiplies the glyph's colours
  Color badge{0, 0, 0, 0};       // alpha 0: none
  std::vector<Shape> shapes;     // over the glyph, in the box
};

class SpriteLooks {
 public:
  static void Set(const std::string& name, SpriteLook look);
  static const SpriteLook* Find(std::string_view name);
  static size_t Count();
  static void Clear();
};

}  // namespace engine
