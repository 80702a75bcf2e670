/*
 * Makes a node for each animal of the shared course, steps the herd and copies its positions onto
 * the nodes. Nodes and animals are matched by index, so the course must keep its order after
 * Start. The start screen keeps this component disabled until the run starts.
 */
#include "game/challenges/runner/spawnanimals.h"

#include <cmath>
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerLooks.h"
#include "game/challenges/runner/RunnerSave.h"

namespace game::runner {

namespace {
constexpr engine::Color kSpecialTint = engine::Color::Rgb(255, 236, 150);
constexpr engine::Color kSpecialGlow = engine::Color::Rgb(255, 200, 60, 0.85f);
}  // namespace

void spawnanimals::Start() {
  if (!gm) return;
  noofanimals = RunnerSave::Saved().noofanimals;
  const int top = RunnerSave::TopAnimal();
  gm->course.Spawn(noofanimals, RunnerSave::AnimalRows(top), top, gm->course.distance);
  // The pointers go together with the nodes, or LateUpdate could reach destroyed ones.
  nodes_.clear();
  node()->DestroyChildren();
  for (size_t i = 0; i < gm->course.animals.size(); ++i) {
    const MOvement& m = gm->course.animals[i];
    engine::Node* n = node()->AddChild("cow");
    n->tag = "cow";
    engine::Node* icon = n->AddChild("Icon");
    icon->localPosition = {0, kIconSize * 0.45f, 0};
    auto* r = icon->AddComponent<engine::MeshRenderer>();
    // The sprite's number is one above num: num 4 shows "animal/5".
    r->billboardSprite = "animal/" + std::to_string(m.num + 1);
    r->billboardSize = kIconSize;
    if (m.isspecial) {
      // The special look: a golden sheen and a glowing ring under its feet.
      r->tint = kSpecialTint;
      engine::Node* ring = n->AddChild("Glow");
      ring->localScale = glm::vec3(1.3f);
      ring->AddComponent<engine::MeshRenderer>()->mesh = RunnerLooks::Loop(kSpecialGlow);
    }
    nodes_.push_back(n);
  }
}

void spawnanimals::Update() {
  if (gm) gm->course.StepHerd(engine::Time::deltaTime);
}

void spawnanimals::LateUpdate() {
  if (!gm) return;
  const RunnerCourse& c = gm->course;
  for (size_t i = 0; i < nodes_.size() && i < c.animals.size(); ++i) {
    const MOvement& m = c.animals[i];
    engine::Node* n = nodes_[i];
    // Track x runs to the screen's left (see RunnerSceneBuilder).
    glm::vec3 at(-m.x, 0.0f, m.z);
    if (m.caught) {
      // Three abreast behind the rider.
      const float col = static_cast<float>(m.order % 3 - 1), row = static_cast<float>(m.order / 3);
      at = {-(c.x + col * 0.9f + m.offsetX * 0.3f), 0.0f, c.z + 1.8f + row};
    }
    // With the rider at z 200, animals between 30 and 216 show.
    const bool shown = at.z > c.z - kDrawAhead && at.z < c.z + kDrawBehind;
    if (n->activeSelf() != shown) n->SetActive(shown);
    // A hidden node keeps its old place and gets the current one in the frame it shows again.
    if (shown) n->localPosition = at;
  }
}

}  // namespace game::runner
