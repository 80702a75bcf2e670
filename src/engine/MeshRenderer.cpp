/*
 * Builds a sphere of diameter 1 as an indexed grid of triangles with unit normals.
 */
#include "engine/MeshRenderer.h"

#include <cmath>
#include <numbers>

namespace engine {

std::shared_ptr<Mesh> Mesh::Sphere(int rings, int segments) {
  auto m = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float theta = std::numbers::pi_v<float> * r / rings;
    // The seam column is stored at both s = 0 and s = segments, so a row holds segments + 1
    // vertices: with 8 segments, row 1 starts at index 9.
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * std::numbers::pi_v<float> * s / segments;
      const glm::vec3 p(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      m->positions.push_back(p * 0.5f);
      m->normals.push_back(p);
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  return m;
}

}  // namespace engine
