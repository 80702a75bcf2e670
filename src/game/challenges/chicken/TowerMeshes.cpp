/*
 * Builds the tower's models as vertex and index lists, using the layout's measures for the pillar,
 * the finish height and the line blobs. AddBlob and AddWall append to a mesh and offset their
 * indices by the vertices already there, so several shapes can share one mesh. The public methods
 * each create a mesh, place such shapes in its own frame and return it. Angles run as sin for x
 * and cos for z, matching the layout's atan2(x, z).
 */
#include "game/challenges/chicken/TowerMeshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace game {

namespace {

constexpr float kPi = glm::pi<float>();

// A faceted ellipsoid round `centre` with radii along the radial direction `out`, up and the
// tangent. Each facet has its own corners, normal and colour: flat facets are filled in one
// colour, which the software renderer does several times faster than shaded ones.
void AddBlob(engine::Mesh& m, glm::vec3 centre, glm::vec3 out, glm::vec3 radii, engine::Color color, float spikes) {
  constexpr int kRings = 3, kSegments = 6;
  // `out` has to be a horizontal unit vector: only then is `side` also of unit length, so that the
  // three radii keep their measure.
  const glm::vec3 up(0, 1, 0), side = glm::cross(up, out);
  glm::vec3 grid[kRings + 1][kSegments + 1];
  for (int r = 0; r <= kRings; ++r) {
    const float theta = kPi * static_cast<float>(r) / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      // The last column repeats the first exactly, which closes the seam without rounding gaps.
      // The spike test uses the unwrapped s and still agrees there because the segment count is
      // even.
      const float phi = 2 * kPi * static_cast<float>(s % kSegments) / kSegments;
      // Obstacles bristle: every other point of the middle rings stands out.
      const float bump = (r > 0 && r < kRings && (s + r) % 2 == 0) ? spikes : 1.0f;
      const glm::vec3 local = glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)) * radii * bump;
      grid[r][s] = centre + out * local.x + up * local.y + side * local.z;
    }
  }
  // Shade runs from 1.0 for a facet facing straight up, through 0.85 on an upright side, to 0.7
  // facing straight down.
  auto facet = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // Facets with almost no area have no usable direction, and normalizing their zero normal would
    // give NaN.
    if (glm::length(n) < 1e-6f) return;
    n = glm::normalize(n);
    // Outwards, away from the blob's middle.
    if (glm::dot(n, (a + b + c) / 3.0f - centre) < 0) n = -n;
    // A lighter top, as if lit from above.
    const float shade = 0.85f + 0.15f * n.y;
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (const glm::vec3& p : {a, b, c}) {
      m.positions.push_back(p);
      m.normals.push_back(n);
      m.colors.push_back({color.r * shade, color.g * shade, color.b * shade, 1});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
  };
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const glm::vec3 &a = grid[r][s], &b = grid[r][s + 1], &c = grid[r + 1][s], &d = grid[r + 1][s + 1];
      // At the poles a whole grid row falls on one point, so one triangle of each quad is left out
      // there. That makes 6 + 12 + 6 = 24 facets, or 72 vertices, per blob.
      if (r > 0) facet(a, b, c);
      if (r < kRings - 1) facet(b, d, c);
    }
}

// A closed cylinder wall from y0 to y1, its outside facing out.
void AddWall(engine::Mesh& m, float radius, float y0, float y1, int segments, engine::Color bottom, engine::Color top) {
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  // The first column is doubled at the end, so 16 segments give 17 columns and 34 vertices. The
  // index loop can then always reach for the next column without wrapping.
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / segments;
    const glm::vec3 n(std::sin(a), 0, std::cos(a));
    m.positions.push_back(n * radius + glm::vec3(0, y0, 0));
    m.positions.push_back(n * radius + glm::vec3(0, y1, 0));
    m.normals.push_back(n);
    m.normals.push_back(n);
    m.colors.push_back(bottom);
    m.colors.push_back(top);
  }
  for (int s = 0; s < segments; ++s) {
    const uint32_t a = base + static_cast<uint32_t>(2 * s);
    // Bottom, next bottom, top: this order winds the triangles so that they face away from the
    // axis.
    m.indices.insert(m.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

engine::Color Scaled(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

std::shared_ptr<engine::Mesh> TowerMeshes::Line(const RingTemplate& ring, const TowerColors& colors) {
  auto m = std::make_shared<engine::Mesh>();
  // Turns the blob's half angle into a length along the circle: 13 degrees at radius 1.85 is about
  // 0.42.
  const float arc = TowerLayout::kBlobHalfDeg * kPi / 180.0f * TowerLayout::kBlobRadius;
  for (int k = 0; k < TowerLayout::kSectors; ++k) {
    const char c = ring.pattern[k];
    // Any other character leaves a gap, just as the layout's Build counts it as empty; the two
    // must agree or contacts would not match the picture.
    if (c != 'o' && c != 'X') continue;
    // Sector 0 is centred at 15 degrees here, which equals SectorCentre for a line with no
    // rotation. The line's own turn must not be added in the mesh.
    const float a = (static_cast<float>(k) + 0.5f) * TowerLayout::kSectorDeg * kPi / 180.0f;
    const glm::vec3 out(std::sin(a), 0, std::cos(a));
    const bool obstacle = c == 'X';
    const glm::vec3 radii(TowerLayout::kBlobHalfDepth, TowerLayout::kBlobHalfHeight, arc);
    AddBlob(*m, out * TowerLayout::kBlobRadius, out, obstacle ? radii * 1.05f : radii,
            obstacle ? colors.obstacle : colors.blob, obstacle ? 1.3f : 1.0f);
  }
  return m;
}

std::shared_ptr<engine::Mesh> TowerMeshes::Pillar(engine::Color color, float unitHeight) {
  auto m = std::make_shared<engine::Mesh>();
  AddWall(*m, TowerLayout::kPillarRadius, 0, unitHeight, 16, Scaled(color, 0.8f), color);
  return m;
}

std::shared_ptr<engine::Mesh> TowerMeshes::Finish(engine::Color color) {
  auto m = std::make_shared<engine::Mesh>();
  constexpr int kWedges = 24;
  constexpr float kRadius = 4.2f, kDepth = 0.6f;
  AddWall(*m, kRadius, TowerLayout::kFinishTop - kDepth, TowerLayout::kFinishTop, kWedges, Scaled(color, 0.6f), color);
  // A chequered top: each wedge has its own corners so that its colour stays its own.
  const engine::Color white{1, 1, 1, 1};
  // An even number of wedges lets the two colours alternate all the way round without two equal
  // neighbours at the seam.
  for (int s = 0; s < kWedges; ++s) {
    const float a0 = 2 * kPi * static_cast<float>(s) / kWedges, a1 = 2 * kPi * static_cast<float>(s + 1) / kWedges;
    for (int band = 0; band < 2; ++band) {
      const float r0 = band == 0 ? 0.0f : kRadius * 0.6f, r1 = band == 0 ? kRadius * 0.6f : kRadius;
      const engine::Color c = (s + band) % 2 == 0 ? white : color;
      const uint32_t base = static_cast<uint32_t>(m->positions.size());
      for (const glm::vec3 p : {glm::vec3(std::sin(a0) * r0, 0, std::cos(a0) * r0), glm::vec3(std::sin(a1) * r0, 0, std::cos(a1) * r0),
                                glm::vec3(std::sin(a0) * r1, 0, std::cos(a0) * r1), glm::vec3(std::sin(a1) * r1, 0, std::cos(a1) * r1)}) {
        m->positions.push_back(p + glm::vec3(0, TowerLayout::kFinishTop, 0));
        m->normals.push_back({0, 1, 0});
        m->colors.push_back(c);
      }
      // In the inner band r0 is 0, so the first two corners coincide and the first triangle has no
      // area; the second one alone fills the wedge.
      m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
  }
  return m;
}

std::shared_ptr<engine::Mesh> TowerMeshes::Start() {
  auto m = std::make_shared<engine::Mesh>();
  const engine::Color gold = engine::Color::Rgb(255, 205, 70);
  for (int k = 0; k < 8; ++k) {
    const float a = 2 * kPi * static_cast<float>(k) / 8;
    const glm::vec3 out(std::sin(a), 0, std::cos(a));
    // The balls are 0.3 in radius and centred 0.3 up, so they rest on height 0 of the mesh's
    // frame.
    AddBlob(*m, out * (TowerLayout::kPillarRadius + 0.15f) + glm::vec3(0, 0.3f, 0), out, glm::vec3(0.3f), gold, 1.0f);
  }
  return m;
}

std::shared_ptr<engine::Mesh> TowerMeshes::Blade() {
  auto m = std::make_shared<engine::Mesh>();
  AddBlob(*m, glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0.55f, 0.12f, 0.55f), engine::Color{1, 1, 1, 1}, 1.0f);
  return m;
}

}  // namespace game
