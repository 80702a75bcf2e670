/*
 * Builds the chicken game's world in code and wires its parts together. The body node carries the
 * BladeController, and the blade, the camera and the point the rings are shown round hang on it,
 * so they move and turn as one. Blade and controller ask the game through their run pointers and
 * report back by signals. The order of the connections counts, and the HUD is built last because
 * it connects to the controller and the game.
 */
#include "game/challenges/chicken/ChickenScene.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "game/presentation/HudStyle.h"
#include "game/challenges/chicken/Blade.h"
#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChickenGameManager.h"
#include "game/challenges/chicken/ChickenHud.h"
#include "game/challenges/chicken/LevelColors.h"
#include "game/challenges/chicken/LevelGenerator.h"
#include "game/challenges/chicken/TowerLayout.h"
#include "game/challenges/chicken/TowerMeshes.h"
#include "game/flow/LauncherBuilder.h"

namespace game {

namespace {

// Behind the tower.
constexpr int kBackgroundOrder = -50;
constexpr int kBands = 32;
// The camera rides with the animal: behind it, above it, looking down the tower.
constexpr glm::vec3 kCameraOffset{0, 5.0f, 14.5f};
// From the offset to this point is 7 down over 14.5 forward, so the camera tilts about 26 degrees
// below level.
constexpr glm::vec3 kCameraLooksAt{0, -2.0f, 0};
constexpr float kShownBelow = 6.0f;

engine::Node* Background(engine::Scene& scene) {
  engine::Node* c = hud::CanvasLayer(scene, "BackgroundCanvas", kBackgroundOrder);
  engine::Node* bg = c->AddUIChild("Background");
  bg->rect.anchorMin = {0, 0};
  bg->rect.anchorMax = {1, 1};
  bg->rect.sizeDelta = {0, 0};
  auto* colors = bg->AddComponent<LevelColors>();
  colors->backgroundGradients = LevelColors::DefaultGradients();
  for (int i = 0; i < kBands; ++i) {
    engine::Node* band = bg->AddUIChild("Band" + std::to_string(i));
    // Anchors measure from the bottom, so the fraction is taken from 1 to put band 0 at the top,
    // the order LevelColors::bands asks for: band 0 spans 0.96875 to 1 and band 31 spans 0 to
    // 0.03125.
    band->rect.anchorMin = {0, 1 - static_cast<float>(i + 1) / kBands};
    band->rect.anchorMax = {1, 1 - static_cast<float>(i) / kBands};
    band->rect.sizeDelta = {0, 1};  // a pixel of overlap, no seams
    auto* img = band->AddComponent<engine::Image>();
    img->raycastTarget = false;
    colors->bands.push_back(img);
  }
  // Has to follow the loop, since Apply colours the bands already listed. GenerateLevel later
  // picks a gradient at random.
  colors->Apply(0);
  return bg;
}

engine::ParticleSystem* Effect(engine::Node* parent, const std::string& name, engine::Color color, int count, bool loop) {
  engine::Node* n = parent->AddChild(name);
  auto* ps = n->AddComponent<engine::ParticleSystem>();
  ps->color = color;
  ps->count = count;
  ps->loop = loop;
  ps->duration = loop ? 1.0f : 0.8f;
  return ps;
}

}  // namespace

void BuildChickenScene(engine::Scene& scene) {
  BuildPersistentServices(scene);
  engine::Node* background = Background(scene);

  // The animal's body: its height and its turn round the tower; the blade sits on the blobs'
  // circle in front of the camera.
  engine::Node* body = scene.AddRoot("Player");
  auto* controller = body->AddComponent<BladeController>();
  controller->rb = body;
  controller->aniamlScale = BladeController::DefaultScales();
  engine::Node* bladeNode = body->AddChild("Blade");
  bladeNode->tag = "PlayerTarget";
  bladeNode->localPosition = {0, 0, TowerLayout::kBladeRadius};
  auto* disc = bladeNode->AddComponent<engine::MeshRenderer>();
  disc->mesh = TowerMeshes::Blade();
  auto* blade = bladeNode->AddComponent<Blade>();
  blade->bladeMesh = disc;
  disc->tint = blade->normalColor;
  blade->hitEffect = Effect(bladeNode, "HitEffect", engine::Color::Rgb(255, 90, 60), 16, false);
  blade->bonusEffect = Effect(bladeNode, "BonusEffect", engine::Color::Rgb(255, 150, 40), 14, true);
  engine::Node* visual = bladeNode->AddChild("Visual");
  visual->localPosition = {0, 0.95f, 0.1f};
  controller->Visual = visual;
  controller->blade = blade;

  engine::Node* camNode = body->AddChild("Main Camera");
  camNode->localPosition = kCameraOffset;
  // quatLookAt takes a unit direction, hence the normalize. The camera is a child of the body, so
  // the tilt holds while the body turns and sinks.
  camNode->localRotation = glm::quatLookAt(glm::normalize(kCameraLooksAt - kCameraOffset), glm::vec3(0, 1, 0));
  auto* camera = camNode->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  controller->mainCamera = camera;

  // The rings are shown round a point below the animal: the camera looks down the tower.
  engine::Node* shownAround = body->AddChild("RingsShownAround");
  // LevelGenerator shows a ring when its foot is within 13 of this node. As the node is 6 below
  // the animal, that reaches from 19 below the animal to 7 above it.
  shownAround->localPosition = {0, -kShownBelow, 0};

  // On a root of its own, so the confetti doesn't ride or turn with the body.
  engine::Node* finishFx = scene.AddRoot("FinishEffect");
  blade->finishEffect = Effect(finishFx, "Confetti", engine::Color::Rgb(255, 230, 90), 40, false);

  engine::Node* root = scene.AddRoot("ChickenGameManager");
  auto* generator = root->AddComponent<LevelGenerator>();
  generator->player = body;
  generator->background = background;
  generator->distanceTarget = shownAround;
  blade->generator = generator;
  auto* game = root->AddComponent<ChickenGameManager>();
  game->generator = generator;
  game->blade = blade;
  game->controller = controller;
  game->playerTarget = bladeNode;
  // The animal and its blade ask the game and report to it. The controller hears the blade
  // before the game does: it lets go before the run ends.
  blade->run = game;
  controller->run = game;
  blade->hit.Connect(controller->lifeToken(), [controller] { controller->Knocked(); });
  blade->finished.Connect(controller->lifeToken(), [controller] { controller->Stop(); });
  blade->cut.Connect(game->lifeToken(), [game] { game->AddPoint(); });
  blade->hit.Connect(game->lifeToken(), [game] { game->PlayerLost(); });
  blade->finished.Connect(game->lifeToken(), [game] { game->PlayerWon(); });
  // The HUD connects to pressed as well, to hide the tip; this connection is made before that one.
  controller->pressed.Connect(game->lifeToken(), [game] { game->StartGame(); });

  BuildChickenHud(scene, game, controller);
}

// Hands the engine the builder to call; nothing is built here.
void RegisterChickenScene() { engine::Engine::Instance().RegisterScene(kChickenScene, BuildChickenScene); }

}  // namespace game
