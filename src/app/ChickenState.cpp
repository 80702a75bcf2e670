/*
 * Describes the chicken game to the driver from the animal's point of view. The controller
 * supplies height and angle, the layout turns the height into the next line of blobs, and each
 * blob's angle is then made relative to the animal.
 */
#include "app/ChickenState.h"

#include "game/challenges/chicken/Blade.h"
#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChickenGameManager.h"
#include "game/challenges/chicken/LevelGenerator.h"
#include "game/challenges/chicken/TowerLayout.h"

namespace app {

using nlohmann::json;

void AddChickenState(json& j) {
  game::ChickenGameManager* g = game::ChickenGameManager::instance;
  // The generator and controller are both dereferenced below, so a manager without them counts as
  // no game. The blade is tested on its own, and without it `bonus` is false.
  if (!g || !g->generator || !g->controller) {
    j["chicken"] = nullptr;
    return;
  }
  using L = game::TowerLayout;
  const L& layout = g->generator->layout();
  const float h = g->controller->height(), angle = g->controller->angle();
  // Sectors as the animal meets them: 0 is the animal, positive to its right on screen; the
  // animal touches a blob when 0 lies between fromDeg and toDeg.
  json next = json::array();
  // With no line below the animal, NextLineBelow gives a negative index; `nextRingY` then stays
  // null and `nextRing` empty.
  json nextY = nullptr;
  if (const int line = layout.NextLineBelow(h); line >= 0) {
    const L::Line& l = layout.lines()[static_cast<size_t>(line)];
    nextY = l.y;
    for (int k = 0; k < L::kSectors; ++k) {
      const game::BlopKind kind = l.kinds[static_cast<size_t>(k)];
      if (kind == game::BlopKind::Empty) continue;
      // A blob centred at 40 with the angle at 30 sits at 10. Only the centre is wrapped; the
      // edges are offset from it afterwards, so fromDeg stays below toDeg even where the range
      // crosses the wrap point.
      const float at = L::Wrap(L::SectorCentre(l, k) - angle), reach = L::kBlobHalfDeg + L::kBladeHalfDeg;
      next.push_back({{"fromDeg", at - reach}, {"toDeg", at + reach}, {"obstacle", kind == game::BlopKind::Obstacle}});
    }
  }
  const int ring = layout.RingAt(h);
  j["chicken"] = {{"level", g->currentLevel},
                  {"rings", layout.rings()},
                  {"ringIndex", ring},
                  {"height", h},
                  {"towerAngle", L::Wrap(-angle)},
                  {"holding", g->controller->rotate},
                  {"points", g->points},
                  {"bonus", g->blade && g->blade->bonus},
                  {"bonusTimer", g->bonusTimer},
                  {"result", g->Result()},
                  {"diamonds", g->diamonds()},
                  {"progress", g->progress()},
                  {"nextRing", next},
                  {"nextRingY", nextY}};
}

}  // namespace app
