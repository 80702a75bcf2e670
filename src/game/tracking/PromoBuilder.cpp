#include "game/tracking/PromoBuilder.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/tracking/CnorvaCPE.h"
#include "game/tracking/MoreGame.h"

namespace game {

namespace {
constexpr int kPanelsOrder = 42;   // over the windows (40, 41), under the guide (45)
constexpr int kNoticeOrder = 950;  // over everything but the ad card

engine::Node* Layer(engine::Scene& scene, const char* name, int order) {
  engine::Node* root = scene.AddRoot(name, true);
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {1, 1};
  root->rect.sizeDelta = {0, 0};
  root->AddComponent<engine::Canvas>()->sortingOrder = order;
  return root;
}
}  // namespace

void BuildPromo(engine::Scene& scene, engine::Node* hud) {
  engine::Node* panels = Layer(scene, "PromoPanels", kPanelsOrder);
  engine::Node* notice = Layer(scene, "GameStateNotice", kNoticeOrder);
  MoreGame::Build(hud, notice);
  CnorvaCPE::Build(hud, panels);
}

}  // namespace game
