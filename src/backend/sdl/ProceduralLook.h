#pragma once
#include <glm/glm.hpp>

namespace engine {
class Animator;
class Node;
class ParticleSystem;
}  // namespace engine

namespace backend {

// How the front end shows the engine's animator and particle stand-ins: an animator's state
// or latest trigger moves, scales, turns or fades its node by the motion the game's table gives
// the state's name (engine::AnimatorMotions); a playing particle system throws sparkles around
// its node.
class ProceduralLook {
 public:
  struct Look {
    glm::vec2 offset{0.0f};  // UI units
    float scale = 1.0f;
    float rotation = 0.0f;   // degrees, counter-clockwise
    float alpha = 1.0f;
  };
  static Look Of(const engine::Animator& animator);
  // The combined look of a node and every animated node above it, as a matrix in UI world
  // units to put in front of the node's world matrix; `alpha` multiplies its colour.
  static glm::mat4 Around(const engine::Node& node, float& alpha);

  struct Sparkle {
    glm::vec2 offset;  // from the node's centre, UI units
    float size;
    float alpha;
  };
  // The sparkles of a playing system whose node spans `extent` UI units; empty when stopped.
  static int Sparkles(const engine::ParticleSystem& ps, float extent, Sparkle* out, int max);
};

}  // namespace backend
