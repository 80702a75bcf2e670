#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by name) or a plain panel; filled images show a part of themselves.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  enum class Shape { Rect, RoundRect, Circle };

  std::string sprite;  // empty draws a panel of `shape` in `color`
  Type type = Type::Simple;
  Shape shape = Shape::Rect;
  float cornerRadius = 16.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = true;
  Color outlineColor{0, 0, 0, 0};  // alpha 0: no edge
  float outlineWidth = 0.0f;       // canvas units, drawn inside the rect
};

}  // namespace engine
