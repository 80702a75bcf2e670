#pragma once
#include <glm/glm.hpp>

namespace engine {
class Node;
}

namespace game {

// What the interlude needs from the main scene's controller, which registers itself here.
class EvolutionHost {
 public:
  virtual ~EvolutionHost() = default;
  // The planet of the era being left; the interlude owns it from now on.
  virtual engine::Node* TakePlanet() = 0;
  // Where the main camera stands, so that the planet stays where the player saw it.
  virtual glm::mat4 MainCameraWorld() const = 0;
  // Ends the interlude and enters the next era.
  virtual void FinishEvolve() = 0;

  static inline EvolutionHost* current = nullptr;
};

}  // namespace game
