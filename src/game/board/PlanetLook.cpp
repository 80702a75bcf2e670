/*
 * Supplies the meshes, colours and spot layouts from which an era's planet is assembled. Globe
 * takes a Palette, samples Height at each vertex of a sphere and turns the result into sea, shore,
 * land or ice colours. Globe and Fog keep one mesh per era in a static map, so callers share it
 * and a change to it shows everywhere; Ball and Puff build a new mesh on each call. Table lookups
 * clamp the era to 1..4. The layouts use no random source, so the same era gives the same spots
 * every time, and Decorations depends on Obstacles to keep clear of them.
 */
#include "game/board/PlanetLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/constants.hpp>
#include <map>

#include "engine/MeshRenderer.h"

namespace game {

namespace {

// Heights are compared with seaLevel on the 0..1 scale that Height returns. capLatitude is
// compared with the y of a unit vector, which is the sine of the latitude: 0.55 starts the ice at
// about 33 degrees, 0.86 at about 59.
struct Palette {
  engine::Color deepSea, sea, shore, land, high, cap;
  float seaLevel;   // share of the height range under water
  float capLatitude;  // |y| above which ice shows; above 1 for none
  std::array<float, 3> freq;
  std::array<float, 3> phase;
};

// An era outside the table takes the nearest entry, 0 giving the first and 9 the last. The table
// is static, so the returned reference stays valid.
const Palette& PaletteOf(int era) {
  static const std::array<Palette, 4> kPalettes = {{
      // The Cambrian: a warm ocean world with bare reddish land.
      {engine::Color::Rgb(22, 52, 110), engine::Color::Rgb(40, 96, 170), engine::Color::Rgb(214, 190, 140),
       engine::Color::Rgb(170, 110, 80), engine::Color::Rgb(120, 80, 66), engine::Color::Rgb(235, 235, 240), 0.58f, 1.5f,
       {2.1f, 3.3f, 5.2f}, {0.3f, 1.7f, 2.9f}},
      // The Ordovician: cold grey-teal seas, pale rock and wide ice caps.
      {engine::Color::Rgb(20, 66, 84), engine::Color::Rgb(60, 130, 140), engine::Color::Rgb(190, 200, 190),
       engine::Color::Rgb(150, 165, 150), engine::Color::Rgb(110, 115, 120), engine::Color::Rgb(240, 248, 255), 0.5f,
       0.55f, {1.8f, 3.9f, 4.6f}, {2.2f, 0.4f, 1.1f}},
      // The Silurian: bright turquoise shallows and the first green plains.
      {engine::Color::Rgb(16, 90, 120), engine::Color::Rgb(40, 175, 190), engine::Color::Rgb(240, 220, 150),
       engine::Color::Rgb(110, 200, 80), engine::Color::Rgb(60, 140, 50), engine::Color::Rgb(245, 245, 250), 0.5f,
       1.5f, {2.5f, 3.1f, 6.0f}, {1.2f, 2.6f, 0.7f}},
      // The Devonian: deep navy seas, dark forests and the red sandstone uplands.
      {engine::Color::Rgb(12, 30, 80), engine::Color::Rgb(30, 70, 150), engine::Color::Rgb(200, 180, 110),
       engine::Color::Rgb(30, 100, 40), engine::Color::Rgb(190, 95, 50), engine::Color::Rgb(250, 250, 255), 0.4f,
       0.86f, {1.6f, 2.8f, 5.5f}, {0.9f, 3.1f, 2.0f}},
  }};
  return kPalettes[std::clamp(era, 1, 4) - 1];
}

// Clamping `t` lets Globe pass factors beyond 1, as the ice blend does, without overshooting the
// second colour. Alpha is blended too.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A smooth height over the unit sphere: a few waves in different directions.
float Height(const glm::vec3& p, const Palette& pal) {
  float h = 0;
  h += std::sin(p.x * pal.freq[0] + pal.phase[0]) * std::cos(p.z * pal.freq[0] * 0.8f + pal.phase[1]);
  h += 0.6f * std::sin((p.y + p.x) * pal.freq[1] + pal.phase[2]) * std::sin(p.z * pal.freq[1] + pal.phase[0]);
  h += 0.3f * std::cos((p.x - p.y + p.z) * pal.freq[2] + pal.phase[1]);
  // The three waves reach at most 1 + 0.6 + 0.3 = 1.9, so the division gives -1..1 and the rest
  // moves that to 0..1; a sum of 0 becomes 0.5. A changed wave weight needs a matching divisor.
  return h / 1.9f * 0.5f + 0.5f;  // roughly 0..1
}

// Takes degrees, with Y as the pole: Dir(0, 0) is +X, Dir(0, 90) is +Z and a latitude of 90 is +Y.
// Longitudes beyond 360 simply wrap round.
glm::vec3 Dir(float lat, float lon) {
  const float a = glm::radians(lat), b = glm::radians(lon);
  return glm::normalize(glm::vec3(std::cos(a) * std::cos(b), std::sin(a), std::cos(a) * std::sin(b)));
}

}  // namespace

std::shared_ptr<engine::Mesh> PlanetLook::Globe(int era) {
  static std::map<int, std::shared_ptr<engine::Mesh>> cache;
  // Clamped before the lookup, so out-of-range eras share a cached globe instead of adding
  // entries.
  era = std::clamp(era, 1, 4);
  if (auto it = cache.find(era); it != cache.end()) return it->second;
  auto mesh = engine::Mesh::Sphere(24, 36);
  const Palette& pal = PaletteOf(era);
  mesh->colors.resize(mesh->positions.size());
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec3 u = glm::normalize(mesh->positions[i]);
    const float h = Height(u, pal);
    engine::Color c;
    // With a sea level of 0.58, heights below 0.406 are deep sea, those up to 0.58 blend to the
    // lighter sea, the next 0.04 is shore and the rest is land. A height of 0.5 gives a blend of
    // 0.094 / 0.174, about 0.54.
    if (h < pal.seaLevel * 0.7f)
      c = pal.deepSea;
    else if (h < pal.seaLevel)
      c = Mix(pal.deepSea, pal.sea, (h - pal.seaLevel * 0.7f) / (pal.seaLevel * 0.3f));
    else if (h < pal.seaLevel + 0.04f)
      c = pal.shore;
    else
      c = Mix(pal.land, pal.high, (h - pal.seaLevel - 0.04f) / (1.0f - pal.seaLevel));
    // Faint latitude bands keep the seas from looking flat.
    const float band = 0.06f * std::sin(u.y * 18.0f);
    c = {std::clamp(c.r + band, 0.0f, 1.0f), std::clamp(c.g + band, 0.0f, 1.0f), std::clamp(c.b + band, 0.0f, 1.0f), 1};
    // Ice goes on after the bands, so full ice stays even. It fades in over 1/8 of y: from 0.55 it
    // is complete at 0.675. A capLatitude of 1.5 is never passed, as |y| is at most 1.
    if (std::abs(u.y) > pal.capLatitude) c = Mix(c, pal.cap, (std::abs(u.y) - pal.capLatitude) * 8.0f);
    mesh->colors[i] = c;
    // Scaling a sphere evenly leaves its normals' directions unchanged, so they need no update.
    mesh->positions[i] = u * kRadius;
  }
  cache[era] = mesh;
  return mesh;
}

std::shared_ptr<engine::Mesh> PlanetLook::Ball(engine::Color color) {
  auto mesh = engine::Mesh::Sphere(8, 12);
  mesh->colors.assign(mesh->positions.size(), color);
  return mesh;
}

// Merges three scaled copies of a ball into one mesh, so that a puff needs a single renderer. In
// each part xyz is the offset and w the scale. The side balls make it wider than a Ball at the
// same node scale.
std::shared_ptr<engine::Mesh> PlanetLook::Puff(engine::Color color) {
  auto ball = engine::Mesh::Sphere(6, 10);
  auto mesh = std::make_shared<engine::Mesh>();
  const std::array<glm::vec4, 3> parts = {glm::vec4(0, 0, 0, 1.0f), glm::vec4(0.45f, -0.1f, 0.1f, 0.75f),
                                          glm::vec4(-0.4f, -0.12f, -0.05f, 0.7f)};
  for (const glm::vec4& part : parts) {
    // Taken before the copy's vertices are appended: the ball's indices count from 0 and must be
    // shifted to where this copy starts.
    const uint32_t base = static_cast<uint32_t>(mesh->positions.size());
    for (size_t i = 0; i < ball->positions.size(); ++i) {
      mesh->positions.push_back(ball->positions[i] * part.w + glm::vec3(part));
      mesh->normals.push_back(ball->normals[i]);
      mesh->colors.push_back(color);
    }
    for (uint32_t idx : ball->indices) mesh->indices.push_back(base + idx);
  }
  return mesh;
}

std::shared_ptr<engine::Mesh> PlanetLook::Fog(int era) {
  static std::map<int, std::shared_ptr<engine::Mesh>> cache;
  era = std::clamp(era, 1, 4);
  if (auto it = cache.find(era); it != cache.end()) return it->second;
  static const std::array<engine::Color, 4> kHaze = {
      engine::Color{0.86f, 0.84f, 0.92f, 0.94f}, engine::Color{0.84f, 0.92f, 0.94f, 0.94f},
      engine::Color{0.90f, 0.93f, 0.86f, 0.94f}, engine::Color{0.92f, 0.88f, 0.84f, 0.94f}};
  return cache[era] = Puff(kHaze[static_cast<size_t>(era - 1)]);
}

// Index 0 lies at latitude 14 and longitude 90, index 1 at -16 and 227.5, index 2 at 22 and 365,
// which is 5 degrees.
PlanetLook::Spot PlanetLook::MistSpot(int index, int count) {
  // Alternating above and below the equator, a little under half a turn apart, so that
  // neighbours in the chain never overlap.
  const float lat = (index % 2 == 0 ? 18.0f : -16.0f) + static_cast<float>(index % 3) * 4.0f - 4.0f;
  const float lon = 90.0f + 137.5f * static_cast<float>(index);
  // Up to 8 mists are 32 wide; from 9 on they shrink to 26 to fit.
  const float diameter = count > 8 ? 26.0f : 32.0f;
  return {Dir(lat, lon), diameter};
}

int PlanetLook::CloudCount(int era) { return std::array<int, 4>{3, 5, 4, 6}[static_cast<size_t>(std::clamp(era, 1, 4) - 1)]; }

engine::Color PlanetLook::CloudColor(int era) {
  static const std::array<engine::Color, 4> kColors = {
      engine::Color{1.0f, 0.96f, 0.92f, 0.75f}, engine::Color{0.94f, 0.98f, 1.0f, 0.85f},
      engine::Color{1.0f, 1.0f, 1.0f, 0.7f}, engine::Color{0.96f, 0.98f, 0.94f, 0.8f}};
  return kColors[static_cast<size_t>(std::clamp(era, 1, 4) - 1)];
}

std::vector<PlanetLook::Spot> PlanetLook::Obstacles(int era) {
  switch (std::clamp(era, 1, 4)) {
    case 1:
      return {{Dir(20, 30), 26}, {Dir(-35, 200), 22}};
    case 2:
      return {{Dir(30, 80), 24}, {Dir(-20, 250), 22}, {Dir(55, 300), 18}};
    case 3:
      return {{Dir(0, 0), 24}, {Dir(40, 140), 22}, {Dir(-45, 260), 22}};
    default:
      return {{Dir(15, 60), 24}, {Dir(-30, 150), 20}, {Dir(45, 230), 20}, {Dir(-10, 320), 18}};
  }
}

std::vector<PlanetLook::Spot> PlanetLook::RewardPoints(int era) {
  switch (std::clamp(era, 1, 4)) {
    case 1:
      return {{Dir(0, 120), 14}};
    case 2:
      return {{Dir(-5, 160), 14}};
    case 3:
      return {{Dir(10, 80), 14}, {Dir(-10, 200), 14}};
    default:
      return {{Dir(0, 110), 14}, {Dir(20, 280), 14}};
  }
}

// Walks a fixed sequence of candidates and keeps those clear of obstacles, stopping at 12 kept or
// 60 tried, so the list can be shorter than 12. Era 1 begins at latitude -49 and longitude 29.
std::vector<PlanetLook::Spot> PlanetLook::Decorations(int era) {
  std::vector<Spot> out;
  const auto obstacles = Obstacles(era);
  for (int i = 0; out.size() < 12 && i < 60; ++i) {
    const glm::vec3 d = Dir(-60.0f + static_cast<float>((i * 37 + era * 11) % 120), static_cast<float>((i * 83 + era * 29) % 360));
    // The straight distance must be at least the obstacle's radius plus 6, so 19 units for a
    // diameter of 26. Reward points and other decorations are not tested.
    bool clear = true;
    for (const Spot& o : obstacles)
      if (glm::length(d * kRadius - o.dir * kRadius) < o.diameter * 0.5f + 6.0f) clear = false;
    if (clear) out.push_back({d, 4.0f + static_cast<float>(i % 3)});
  }
  return out;
}

engine::Color PlanetLook::ObstacleColor(int era) {
  static const std::array<engine::Color, 4> kColors = {engine::Color::Rgb(150, 60, 40), engine::Color::Rgb(110, 110, 120),
                                                       engine::Color::Rgb(120, 90, 60), engine::Color::Rgb(90, 80, 70)};
  return kColors[std::clamp(era, 1, 4) - 1];
}

// The two colours alternate by index, which must not be negative.
engine::Color PlanetLook::DecorationColor(int era, int index) {
  static const std::array<std::array<engine::Color, 2>, 4> kColors = {{
      {engine::Color::Rgb(240, 120, 160), engine::Color::Rgb(250, 180, 90)},  // corals and sponges
      {engine::Color::Rgb(230, 200, 150), engine::Color::Rgb(120, 200, 170)},  // shells and weed
      {engine::Color::Rgb(70, 190, 80), engine::Color::Rgb(160, 210, 90)},     // the first plants
      {engine::Color::Rgb(30, 110, 50), engine::Color::Rgb(70, 150, 60)},      // forests
  }};
  return kColors[std::clamp(era, 1, 4) - 1][index % 2];
}

// Turns about the axis square to both +Y and `dir`, so +X gives a quarter turn about -Z. `dir`
// need not have unit length but must not be zero.
glm::quat PlanetLook::UpTo(const glm::vec3& dir) {
  const glm::vec3 to = glm::normalize(dir);
  const float c = std::clamp(to.y, -1.0f, 1.0f);
  // Close to either pole the cross product vanishes and cannot be normalized, so these cases get
  // no turn and a half turn about X.
  if (c > 0.99999f) return glm::quat(1, 0, 0, 0);
  if (c < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(glm::vec3(0, 1, 0), to)));
}

}  // namespace game
