#include "game/tracking/PromoBuilder.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/presentation/HudStyle.h"
#include "game/tracking/CnorvaCPE.h"
#include "game/tracking/MoreGame.h"

namespace game {

namespace {
constexpr int kPanelsOrder = 42;   // over the windows (40, 41), under the guide (45)
constexpr int kNoticeOrder = 950;  // over everything but the ad card
}  // namespace

void BuildPromo(engine::Scene& scene, engine::Node* hud) {
  engine::Node* panels = game::hud::CanvasLayer(scene, "PromoPanels", kPanelsOrder);
  engine::Node* notice = game::hud::CanvasLayer(scene, "GameStateNotice", kNoticeOrder);
  MoreGame::Build(hud, notice);
  CnorvaCPE::Build(hud, panels);
}

}  // namespace game
