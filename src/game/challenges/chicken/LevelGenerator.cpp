#include "game/challenges/chicken/LevelGenerator.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/challenges/chicken/LevelColors.h"
#include "game/challenges/chicken/Line.h"
#include "game/presentation/effects/Optimization.h"

namespace game {

namespace {
glm::quat Turn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

engine::Node* Piece(engine::Node* parent, const std::string& name, const std::shared_ptr<engine::Mesh>& mesh, float y,
                    float turn) {
  engine::Node* n = parent->AddChild(name);
  n->localPosition = {0, y, 0};
  n->localRotation = Turn(turn);
  if (mesh) n->AddComponent<engine::MeshRenderer>()->mesh = mesh;
  return n;
}

// Seconds a broken line takes to fall away.
constexpr float kFallSeconds = 2.0f;
constexpr float kSeenSeconds = 0.5f;
// The pillar's stretch round the animal that can be in sight.
constexpr float kPillarBelow = 40.0f, kPillarAbove = 14.0f;
// The lines round the animal the camera sees, from its height.
constexpr float kLinesBelow = 16.0f, kLinesAbove = 5.5f;
// How near the distance target a ring's foot must be for the ring to be shown: from two rings
// below the animal to the one above it.
constexpr float kShownRadius = 13.0f;
}  // namespace

std::vector<TowerColors> LevelGenerator::DefaultColors() {
  using C = engine::Color;
  return {{C::Rgb(255, 196, 60), C::Rgb(60, 40, 70), C::Rgb(255, 250, 235), C::Rgb(240, 80, 90), {}, {}},
          {C::Rgb(90, 210, 120), C::Rgb(70, 30, 50), C::Rgb(250, 245, 255), C::Rgb(80, 140, 240), {}, {}},
          {C::Rgb(255, 120, 160), C::Rgb(50, 30, 80), C::Rgb(255, 240, 245), C::Rgb(255, 170, 40), {}, {}},
          {C::Rgb(90, 180, 255), C::Rgb(80, 20, 40), C::Rgb(240, 250, 255), C::Rgb(120, 200, 90), {}, {}},
          {C::Rgb(190, 120, 255), C::Rgb(40, 30, 40), C::Rgb(255, 250, 240), C::Rgb(255, 110, 70), {}, {}}};
}

void LevelGenerator::GenerateLevel() {
  const int chickenLevel = ChickenSave::Level();
  const int n = RingsFor(chickenLevel);
  if (player) player->SetActive(false);
  if (level_) level_->Destroy();
  for (const Falling& f : falling_) f.node->Destroy();
  falling_.clear();
  level_ = node()->scene()->AddRoot("Level");
  level_->tag = "Level";

  std::vector<int> chosen(static_cast<size_t>(n));
  for (int& c : chosen) c = engine::Random::Range(0, static_cast<int>(blocks.size()));
  layout_.Build(chosen, blocks);
  levelLength = n;

  const TowerColors& colors = levelColors[static_cast<size_t>(chickenLevel - 1) % levelColors.size()];
  std::vector<std::shared_ptr<engine::Mesh>> lineMeshes;
  for (const RingTemplate& t : blocks) lineMeshes.push_back(TowerMeshes::Line(t, colors));

  Piece(level_, "Finish", TowerMeshes::Finish(colors.finish), 0, 0);
  std::vector<engine::Node*> rings;
  lineNodes_.assign(layout_.lines().size(), nullptr);
  const float spaceBetween = blockHeigth / TowerLayout::kLinesPerRing;
  for (int i = 0; i < n; ++i) {
    const RingTemplate& t = blocks[static_cast<size_t>(chosen[static_cast<size_t>(i)])];
    engine::Node* ring = Piece(level_, "Ring" + std::to_string(i), nullptr, static_cast<float>(i) * blockHeigth,
                               static_cast<float>(i) * rotationOffset);
    const float rotationLength = (t.start - t.finish) / TowerLayout::kLinesPerRing;
    for (int j = 0; j < TowerLayout::kLinesPerRing; ++j) {
      const int index = i * TowerLayout::kLinesPerRing + j;
      engine::Node* line = Piece(ring, "Line" + std::to_string(j), lineMeshes[static_cast<size_t>(chosen[static_cast<size_t>(i)])],
                                 spaceBetween * static_cast<float>(j) + TowerLayout::kLineHeight * 0.5f,
                                 static_cast<float>(j) * rotationLength);
      auto* l = line->AddComponent<Line>();
      l->index = index;
      l->breaking.Connect(lifeToken(), [this](int broken) { BreakLine(broken); });
      lineNodes_[static_cast<size_t>(index)] = line;
    }
    rings.push_back(ring);
  }
  Piece(level_, "Start", TowerMeshes::Start(), static_cast<float>(n) * blockHeigth, static_cast<float>(n) * rotationOffset);
  // Scaled (1, n + 2, 1), it reaches from the finish to the start's crown.
  pillarTop_ = static_cast<float>(n) * blockHeigth + 0.6f;
  pillarUnit_ = pillarTop_ / static_cast<float>(n + 2);
  pillar_ = Piece(level_, "Pillar", TowerMeshes::Pillar(colors.pillar, pillarUnit_), 0, 0);
  pillar_->localScale = {1, static_cast<float>(n + 2), 1};

  auto* shown = level_->AddComponent<Optimization>();
  shown->radius = kShownRadius;
  shown->target = distanceTarget;
  shown->list = rings;

  if (player) {
    player->localPosition = {0, layout_.playerStart(), 0};
    player->SetActive(true);
  }
  if (background)
    if (auto* look = background->GetComponent<LevelColors>())
      look->Apply(engine::Random::Range(0, static_cast<int>(look->backgroundGradients.size())));
  shown->Apply();
}

void LevelGenerator::BreakLine(int index) {
  if (index < 0 || index >= static_cast<int>(lineNodes_.size()) || layout_.lines()[static_cast<size_t>(index)].broken) return;
  layout_.Break(index);
  if (engine::Node* n = lineNodes_[static_cast<size_t>(index)]) {
    falling_.push_back({n, 0.0f, engine::Random::Range(-90.0f, 90.0f)});
    lineNodes_[static_cast<size_t>(index)] = nullptr;
  }
}

void LevelGenerator::LateUpdate() {
  if (!pillar_ || !player) return;
  const float h = player->localPosition.y;
  // Of the rings shown, only the lines the camera can see are drawn.
  const int ring = layout_.RingAt(std::min(h, layout_.startHeight() - 0.01f));
  const int first = std::max(0, (ring - 3) * TowerLayout::kLinesPerRing);
  const int last = std::min(static_cast<int>(lineNodes_.size()), (ring + 2) * TowerLayout::kLinesPerRing);
  for (int i = first; i < last; ++i)
    if (engine::Node* n = lineNodes_[static_cast<size_t>(i)]) {
      const float y = layout_.lines()[static_cast<size_t>(i)].y;
      const bool seen = y >= h - kLinesBelow && y <= h + kLinesAbove;
      if (n->activeSelf() != seen) n->SetActive(seen);
    }
  // Only the stretch of the pillar in sight is drawn, turned with the camera: away from the ends
  // it looks the same on every frame, so the renderer keeps it as drawn.
  const float lo = std::clamp(h - kPillarBelow, 0.0f, pillarTop_), hi = std::clamp(h + kPillarAbove, lo, pillarTop_);
  pillar_->localPosition.y = lo;
  pillar_->localScale.y = std::max(hi - lo, 0.01f) / pillarUnit_;
  pillar_->localRotation = player->localRotation;
}

void LevelGenerator::Update() {
  const float dt = engine::Time::deltaTime;
  for (size_t i = 0; i < falling_.size();) {
    Falling& f = falling_[i];
    f.time += dt;
    if (f.time >= kFallSeconds) {
      f.node->Destroy();
      falling_[i] = falling_.back();
      falling_.pop_back();
      continue;
    }
    // The blobs burst outwards, flatten and drop away fast, the line spinning as it goes; out of
    // sight they wait for the line's end.
    const float t = f.time;
    if (t > kSeenSeconds) {
      if (f.node->activeSelf()) f.node->SetActive(false);
      ++i;
      continue;
    }
    f.node->localScale = {1 + 0.5f * t, std::max(0.1f, 1 - 1.6f * t), 1 + 0.5f * t};
    f.node->localPosition.y -= (6.0f + 40.0f * t) * dt;
    f.node->localRotation = f.node->localRotation * Turn(f.spin * dt);
    ++i;
  }
}

}  // namespace game
