#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Triangles in the node's local space, shared between renderers that show the same shape.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<Color> colors;  // one per vertex; empty means white
  std::vector<uint32_t> indices;

  static std::shared_ptr<Mesh> Sphere(int rings, int segments);
};

// Draws a mesh with the main camera, lit from one direction; the tint multiplies vertex colours.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  Color tint;
  // Camera-facing quad showing a sprite instead of a mesh (runners, markers); size in world units.
  std::string billboardSprite;
  float billboardSize = 1.0f;
  // The drawer may keep the largest opaque mesh in a texture and redraw it only when it turns or
  // the eye moves (the planet). Scenery that slides past a following camera changes on screen
  // every frame and is cheaper drawn straight.
  bool keepInTexture = true;
};

}  // namespace engine
