#include "game/flow/MainSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/CanvasSize.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardBuilder.h"
#include "game/board/PlanetBuilder.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/LauncherBuilder.h"
#include "game/flow/hud/HudBuilder.h"
#include "game/flow/levels/LevelUpViewBuilder.h"
#include "game/flow/mist/MistScreenBuilder.h"
#include "game/presentation/effects/LineMove.h"
#include "game/guide/GuideBuilder.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/NotificationEvent.h"
#include "game/windows/CommonAdWindowView.h"

namespace game {

namespace {
constexpr int kBubbleCount = 3;
// Over the board and the HUD (10), under the windows (40), which cover the board.
constexpr int kOverlayOrder = 30;
constexpr float kHintTipY = -66;  // canvas units from the centre, on the reference height
// Above the HUD (10), below its windows (40).
constexpr int kPathMarkerOrder = 11;

// A runner-slot marker: a small dot.
void RegisterFlowPrefabs() {
  engine::Resources::RegisterPrefab("Prefabs/UI/path", [](engine::Node& root) {
    root.rect.sizeDelta = {12, 12};
    auto* dot = root.AddComponent<engine::Image>();
    dot->sprite = "ui/circle";
    dot->color = engine::Color::Rgb(255, 214, 90);
    dot->raycastTarget = false;
  });
}

engine::Node* BuildPathMarkers(engine::Scene& scene) {
  engine::Node* canvas = hud::CanvasLayer(scene, "PathMarkers", kPathMarkerOrder);
  return canvas->AddUIChild("PathContainer");
}

// The hint hand, its tap sparkle and the bubbles' reward effects.
engine::Node* BuildOverlay(engine::Scene& scene, CarGameManager& gm) {
  engine::Node* canvas = hud::CanvasLayer(scene, "FlowOverlay", kOverlayOrder);

  engine::Node* hand = canvas->AddUIChild("guide");
  hand->rect.sizeDelta = {96, 96};
  auto* handImg = hand->AddComponent<engine::Image>();
  handImg->sprite = "ui/hand";
  handImg->raycastTarget = false;
  engine::Node* tap = hand->AddUIChild("guideClickedEffect");
  tap->rect.sizeDelta = {120, 120};
  tap->AddComponent<engine::ParticleSystem>()->duration = 0.4f;
  hand->SetActive(false);
  gm.guide = hand;
  gm.guideClickedEffect = tap;
  // The hint's line sits over the board's upper edge, clear of the hand on the slots.
  gm.hintTip = hud::Label(canvas, "hintTip", "", {0, kHintTipY}, {440, 64}, 24, hud::Palette::kWhite);
  engine::AnchorToNearerEdge(gm.hintTip->node());
  gm.hintTip->node()->SetActive(false);

  for (int i = 0; i < kBubbleCount; ++i) {
    engine::Node* fx = canvas->AddUIChild("BubbleEffect" + std::to_string(i));
    fx->rect.sizeDelta = {64, 64};
    auto* img = fx->AddComponent<engine::Image>();
    img->sprite = "ui/coin";
    img->raycastTarget = false;
    fx->AddComponent<LineMove>();
    fx->SetActive(false);
    CarGameManager::Bubble b;
    b.Effect = fx;
    gm.Bubbles.push_back(b);
  }
  return canvas;
}
}  // namespace

void BuildMainScene(engine::Scene& scene) {
  RegisterFlowPrefabs();
  // The controller wakes first: it loads the saved state everything else reads.
  engine::Node* gmNode = scene.AddRoot("CarGameManager");
  auto* gm = gmNode->AddComponent<CarGameManager>();
  BuildPersistentServices(scene);
  scene.AddRoot("NotificationEvent")->AddComponent<NotificationEvent>();

  // The planet's world, seen in the upper half of the screen.
  engine::Node* camNode = scene.AddRoot("Main Camera");
  gm->MainCamera = camNode->AddComponent<engine::Camera>();
  // The HUD is drawn in canvas units; this camera only names that frame.
  scene.AddRoot("UICamera")->AddComponent<engine::Camera>()->isMain = false;

  BuildHud(scene);
  BuildBoard(scene);
  BuildPlanet(scene, &CommonAdWindowView::Build);
  BuildLevelUpView(scene);
  BuildOverlay(scene, *gm);
  gm->pathContainer = BuildPathMarkers(scene);
  engine::Node* guideLayer = BuildGuide(scene);
  if (engine::Node* hudNode = scene.Find("HudCanvas"))
    if (CanvasManager* hud = hudNode->GetComponent<CanvasManager>()) {
      BuildMistScreen(scene, *hud, *gm);
      hud->GuideLayer = guideLayer;
    }

  gm->Sphere = scene.Find("Sphere");
  gm->ballon = scene.Find("ballon");
}

}  // namespace game
