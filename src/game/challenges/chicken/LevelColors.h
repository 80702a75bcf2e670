#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
}

namespace game {

// The background behind the tower: a vertical gradient drawn as bands of colour.
class LevelColors : public engine::Component {
 public:
  // Top and bottom colours to choose from.
  std::vector<std::pair<engine::Color, engine::Color>> backgroundGradients;
  std::vector<engine::Image*> bands;  // top first
  int applied = -1;

  void Apply(int gradient);
  static std::vector<std::pair<engine::Color, engine::Color>> DefaultGradients();
};

}  // namespace game
