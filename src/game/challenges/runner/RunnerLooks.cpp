/*
 * Builds the runner's meshes vertex by vertex and keeps them in function-local statics, so that
 * later calls share what the first one made. Box and Piece both lay their faces through AddBox,
 * while Loop lays its own quads. A caller that edits a returned mesh changes it for all who hold
 * it.
 */
#include "game/challenges/runner/RunnerLooks.h"

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <tuple>

#include "engine/MeshRenderer.h"

namespace game::runner {

namespace {

// Adds an axis-aligned box from `lo` to `hi` with outward normals.
void AddBox(engine::Mesh& m, glm::vec3 lo, glm::vec3 hi, engine::Color color, bool withBottom = false) {
  struct Face {
    glm::vec3 n;
    std::array<glm::vec3, 4> c;  // corners as 0/1 picks of lo and hi, counter-clockwise seen from outside
  };
  const std::array<Face, 6> faces = {{
      {{0, 1, 0}, {{{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}}},
      {{0, -1, 0}, {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}},
      {{1, 0, 0}, {{{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}}},
      {{-1, 0, 0}, {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}},
      {{0, 0, 1}, {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}},
      {{0, 0, -1}, {{{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}}},
  }};
  for (const Face& f : faces) {
    // Track pieces leave the bottom out, which saves four vertices and two triangles a box.
    if (f.n.y < 0 && !withBottom) continue;
    // Corners are not shared between faces, since each face needs its own flat normal; indices
    // therefore count from this face's first vertex.
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (const glm::vec3& pick : f.c) {
      // Mixing works per axis: a pick of (0, 1, 1) takes x from `lo` and y and z from `hi`.
      m.positions.push_back(glm::mix(lo, hi, pick));
      m.normals.push_back(f.n);
      m.colors.push_back(color);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
  }
}

struct PieceLook {
  engine::Color a, b, rail;
};
constexpr std::array<PieceLook, RunnerLooks::kPieceLooks> kPieces = {{
    {engine::Color::Rgb(196, 140, 84), engine::Color::Rgb(176, 122, 70), engine::Color::Rgb(120, 78, 44)},
    {engine::Color::Rgb(222, 190, 120), engine::Color::Rgb(204, 170, 104), engine::Color::Rgb(150, 104, 60)},
    {engine::Color::Rgb(186, 150, 110), engine::Color::Rgb(166, 132, 96), engine::Color::Rgb(96, 70, 50)},
}};

}  // namespace

std::shared_ptr<engine::Mesh> RunnerLooks::Box(engine::Color color) {
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Mesh>> cache;
  // A new colour makes an empty slot here, and the reference lets the code below fill it in place.
  auto& m = cache[{color.r, color.g, color.b, color.a}];
  if (!m) {
    m = std::make_shared<engine::Mesh>();
    AddBox(*m, glm::vec3(-0.5f), glm::vec3(0.5f), color, true);
  }
  return m;
}

std::shared_ptr<engine::Mesh> RunnerLooks::Piece(int look) {
  static std::array<std::shared_ptr<engine::Mesh>, kPieceLooks> cache;
  // The second remainder brings negative looks into range: -1 gives 2, and 3 gives 0.
  const int i = ((look % kPieceLooks) + kPieceLooks) % kPieceLooks;
  if (cache[i]) return cache[i];
  auto m = std::make_shared<engine::Mesh>();
  const PieceLook& c = kPieces[i];
  constexpr int kTiles = 11;
  constexpr float kTile = kPieceLength / kTiles;
  for (int t = 0; t < kTiles; ++t) {
    const float z0 = t * kTile, z1 = z0 + kTile;
    // A tile is 55 / 11 = 5 units long; the plank stops 0.15 short, which leaves a dark gap
    // between neighbours.
    AddBox(*m, {-kTrackHalfWidth, -0.4f, z0}, {kTrackHalfWidth, 0.0f, z1 - 0.15f}, t % 2 ? c.a : c.b);
    for (float side : {-1.0f, 1.0f}) {
      // Rails are half a unit wide and centred at 6.05, so their inner edge meets the planks at
      // 5.8.
      const float x = side * (kTrackHalfWidth + 0.25f);
      AddBox(*m, {x - 0.25f, -0.4f, z0}, {x + 0.25f, 0.5f, z1}, c.rail);
    }
  }
  cache[i] = m;
  return m;
}

std::shared_ptr<engine::Mesh> RunnerLooks::Loop(engine::Color color) {
  static std::shared_ptr<engine::Mesh> cache;
  if (cache) return cache;
  auto m = std::make_shared<engine::Mesh>();
  constexpr int kSegments = 16;
  for (int s = 0; s < kSegments; ++s) {
    const float a0 = 6.2831853f * s / kSegments, a1 = 6.2831853f * (s + 1) / kSegments;
    const auto base = static_cast<uint32_t>(m->positions.size());
    // Four vertices a segment: the inner pair, then the outer pair, each at a0 and a1. The indices
    // below rely on this order.
    for (float r : {0.85f, 1.0f})
      for (float a : {a0, a1}) {
        m->positions.push_back({r * std::cos(a), 0.05f, r * std::sin(a)});
        m->colors.push_back(color);
      }
    for (uint32_t i : {0u, 2u, 3u, 0u, 3u, 1u}) m->indices.push_back(base + i);
  }
  cache = m;
  return m;
}

}  // namespace game::runner
