#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {
struct Mesh;
}

namespace game {

// The look of each era's planet: its vertex-coloured globe, its obstacle spots, reward points,
// decorations and the shared small meshes. Era 1 to 4; meshes are built once and shared.
class PlanetLook {
 public:
  static constexpr float kRadius = 58.0f;

  struct Spot {
    glm::vec3 dir;   // unit direction from the centre
    float diameter;  // planet units
  };

  // The globe of radius kRadius with continents, seas and caps in the era's colours.
  static std::shared_ptr<engine::Mesh> Globe(int era);
  // A unit sphere (radius 0.5) in one colour.
  static std::shared_ptr<engine::Mesh> Ball(engine::Color color);
  // A puff of three overlapping balls, the mist and cloud shape.
  static std::shared_ptr<engine::Mesh> Puff(engine::Color color);

  // The mist patch of an era: a thick puff in the era's haze colour.
  static std::shared_ptr<engine::Mesh> Fog(int era);
  // Where mist `index` of `count` lies: round the middle, each a step further round.
  static Spot MistSpot(int index, int count);
  // The clouds of an era: how many, and their colour.
  static int CloudCount(int era);
  static engine::Color CloudColor(int era);

  static std::vector<Spot> Obstacles(int era);
  static std::vector<Spot> RewardPoints(int era);
  // Decorations revealed one by one; none lies on an obstacle.
  static std::vector<Spot> Decorations(int era);
  static engine::Color ObstacleColor(int era);
  static engine::Color DecorationColor(int era, int index);
  // The rotation that turns local +Y to `dir`.
  static glm::quat UpTo(const glm::vec3& dir);
};

}  // namespace game
