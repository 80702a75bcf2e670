#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A line or block of text in its node's rect.
class Text : public Graphic {
 public:
  enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

  Text() { raycastTarget = false; }
  const std::string& text() const { return text_; }
  void SetText(std::string s) { text_ = std::move(s); ++version_; }
  // Bumped on every change so that renderers can cache their textures.
  unsigned version() const { return version_; }

  int fontSize = 28;
  Align alignment = Align::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  // Shrinks the font until the text fits the rect.
  bool bestFit = false;
  Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
  int outlineWidth = 2;
  Color shadowColor{0, 0, 0, 0};  // alpha 0: no shadow
  glm::vec2 shadowOffset{2.0f, -2.0f};  // canvas units
  // The font family for scripts that need their own (set by the localisation layer).
  std::string font;

 private:
  std::string text_;
  unsigned version_ = 0;
};

}  // namespace engine
