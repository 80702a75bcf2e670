#include "game/challenges/chicken/Blade.h"

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/challenges/chicken/ChickenRun.h"
#include "game/challenges/chicken/LevelGenerator.h"

namespace game {

namespace {
engine::Color Toward(engine::Color c, engine::Color to, float t) {
  return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a + (to.a - c.a) * t};
}
}  // namespace

void Blade::Update() {
  if (bladeMesh) bladeMesh->tint = Toward(bladeMesh->tint, bonus ? RageColor : normalColor, 0.01f);
}

void Blade::Sweep(float h0, float h1, float a0, float a1) {
  if (!colliderEnabled || !generator || !run || !run->Playing()) return;
  if (std::min(h0, h1) - TowerLayout::kBladeHalfHeight <= TowerLayout::kFinishTop) {
    OnFinish();
    return;
  }
  contacts_.clear();
  generator->layout().Touching(h0, h1, a0, a1, contacts_);
  // A line is met as a whole: touching one of its obstacles loses, unless the bonus is on;
  // otherwise every blob touched is a cut and the line breaks away.
  for (size_t i = 0; i < contacts_.size();) {
    const int line = contacts_[i].line;
    size_t end = i;
    bool obstacle = false;
    while (end < contacts_.size() && contacts_[end].line == line) obstacle |= contacts_[end++].obstacle;
    if (obstacle && !bonus) {
      if (hitEffect) hitEffect->Play();
      hit.Emit();
      return;
    }
    for (; i < end; ++i) cut.Emit();
    generator->BreakLine(line);
  }
}

void Blade::OnFinish() {
  if (finishEffect) {
    finishEffect->node()->SetWorldPosition(node()->WorldPosition() - glm::vec3(0, 1, 0));
    finishEffect->Play();
  }
  finished.Emit();
}

}  // namespace game
