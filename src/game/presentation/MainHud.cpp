/*
 * Holds what works the same for any main HUD: the pointer to the current one, static helpers that
 * go through it, and the placing of floating numbers. The derived HUD sets and clears the pointer;
 * the static helpers that use it either do nothing or fall back to a default while it is null. For
 * a floating number, TransformWorldToUIPosition gives the place and FloatCeiling the height it
 * must stay under.
 */
#include "game/presentation/MainHud.h"

#include <algorithm>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/state/PlayerProgress.h"

namespace game {

namespace {
// A plain pointer that does not notice destruction, so the HUD has to call StopBeingCurrent before
// it goes.
MainHud* current = nullptr;
}

MainHud* MainHud::Instance() { return current; }

void MainHud::BecomeCurrent() { current = this; }

void MainHud::StopBeingCurrent() {
  // If a newer HUD has already taken over, the old one's farewell must not clear it.
  if (current == this) current = nullptr;
}

std::vector<std::string> MainHud::DefaultAnimalIcons() {
  std::vector<std::string> icons;
  for (int lv = 1; lv <= 50; ++lv) icons.push_back("animal/" + std::to_string(lv));
  return icons;
}

std::string MainHud::ClockText(int seconds) {
  char buf[32];
  // 3725 seconds give "01:02:05". Hours are not wrapped into days, so 100 hours show three digits.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return buf;
}

glm::vec3 MainHud::TransformWorldToUIPosition(const glm::vec3& world) {
  engine::Camera* cam = engine::Camera::Main();
  // Without a camera the world x and y pass through unconverted; z is 100 either way.
  if (!cam) return {world.x, world.y, 100.0f};
  const glm::vec3 s = cam->WorldToScreenPoint(world);
  const glm::vec2 ui = engine::Camera::ScreenToUI({s.x, s.y});
  return {ui.x, ui.y, 100.0f};
}

namespace {
constexpr float kOpenSky = 1e9f;

// Spans that only touch at an edge count as overlapping.
bool Spans(const engine::Rect& r, float left, float right) { return r.min.x <= right && left <= r.max.x; }

// The window frames name their title ribbon "TitleBar".
void LowerUnderTitles(const engine::Node& n, float left, float right, float& ceiling) {
  for (const auto& c : n.children()) {
    // Skipping a hidden node skips its whole subtree, so the title of a closed window does not
    // count.
    if (!c->activeSelf()) continue;
    if (c->name() == "TitleBar") {
      const engine::Rect r = c->WorldRect();
      if (Spans(r, left, right)) ceiling = std::min(ceiling, r.min.y);
      continue;
    }
    LowerUnderTitles(*c, left, right, ceiling);
  }
}
}  // namespace

// The lowest matching bottom edge wins: with counters ending at 600 and 580 over the span, the
// result is 580.
float MainHud::FloatCeiling(float left, float right, bool titles) const {
  float ceiling = kOpenSky;
  for (const engine::Node* c : counters) {
    if (!c || !c->activeInHierarchy()) continue;
    const engine::Rect r = c->WorldRect();
    if (Spans(r, left, right)) ceiling = std::min(ceiling, r.min.y);
  }
  if (titles && node()->scene()) LowerUnderTitles(*node()->scene()->root(), left, right, ceiling);
  return ceiling;
}

void MainHud::CollectObj(engine::Node* node, float sec, int id) {
  engine::Handle<engine::Node> target(node);
  // Node, delay and pool id are parameters, not captures: a coroutine keeps its parameters in its
  // frame, while captures would die with the temporary lambda before the wait ends.
  StartRoutine([](engine::Handle<engine::Node> n, float wait, int pool) -> engine::Routine {
    co_await engine::WaitSeconds{wait};
    // The node or the pool may have gone during the wait, so both are checked only afterwards.
    if (EffectsPool* p = EffectsPool::Instance(); p && n) p->Give(n.get(), pool);
  }(target, sec, id));
}

void MainHud::RefreshRoleCounter() {
  MainHud* canvas = Instance();
  if (!canvas || !canvas->pathContent) return;
  canvas->pathContent->SetText(LocalText("small_game_label_28") + std::to_string(PlayerProgress::Get().roleNum) + "/" +
                               std::to_string(PlayerProgress::Get().roleMaxNum));
}

std::string MainHud::AnimalIconOf(int lv) {
  MainHud* hud = Instance();
  // A level outside the list, such as 51 with 50 icons, falls through to the name built from its
  // number.
  if (hud && lv >= 1 && lv <= static_cast<int>(hud->AnimalIcons.size())) return hud->AnimalIcons[lv - 1];
  return "animal/" + std::to_string(lv);
}

}  // namespace game
