#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class MeshRenderer;
struct Mesh;
}  // namespace engine

namespace game {

// The ribbon a runner leaves on the planet, fading from `startColor` at the runner to
// `endColor` at the tail. It moves into the planet's space when it starts, so the strip is
// rebuilt only when a new point is recorded, and goes when its runner goes.
class RunnerTrail : public engine::Component {
 public:
  engine::Color startColor{1, 1, 1, 1};
  engine::Color endColor{1, 1, 1, 0.8f};
  float width = 4.0f;
  int maxPoints = 14;
  float minStep = 2.0f;  // planet units between recorded points

  void Start() override;
  void LateUpdate() override;
  void SetColors(engine::Color start, engine::Color end);
  int pointCount() const { return static_cast<int>(points_.size()); }

 private:
  void Rebuild();
  engine::MeshRenderer* renderer_ = nullptr;
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<glm::vec3> points_;  // newest first
  struct Frame {
    glm::vec3 up{0.0f}, side{0.0f};
    bool made = false;
  };
  std::vector<Frame> frames_;  // of each point
  engine::Handle<engine::Node> runner_;
  bool detached_ = false;
  // The point count and colours the mesh's colours and triangles were made for.
  int shapedFor_ = 0;
  engine::Color shapedColors_[2];
};

}  // namespace game
