/*
 * Builds the planet's part of the main scene in code: node trees for planets, runners, eggs, and
 * the touch layer and balloon. RegisterPlanetPrefabs hands the model builders to the resource
 * registry under prefab names, so those trees come to life when a prefab is instantiated.
 * BuildPlanet registers them first, then adds the two roots, the touch layer, the optional offer
 * window and last the balloon, which needs the offer's pointer. Other code finds these parts by
 * node name, tag and child order, so those count as much as the numbers do.
 */
#include "game/board/PlanetBuilder.h"

#include <string>

#include "engine/Animator.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Balloon.h"
#include "game/board/Egg.h"
#include "game/board/EggTrigger.h"
#include "game/board/PlanetLook.h"
#include "game/board/PlanetPlacement.h"
#include "game/board/PlanetTouchArea.h"
#include "game/board/RandomTrackOnSphere.h"
#include "game/board/Role.h"
#include "game/board/RotateEarth.h"
#include "game/board/RunnerTrail.h"
#include "game/board/SphereRotator.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/effects/LineMove.h"
#include "game/state/DataManager.h"
#include "game/state/Global.h"

namespace game {

namespace {

// Under the HUD for the planet's touch area; the balloon flies above the HUD but under every
// window (40) and the warnings (80); its offer is a window like the others.
constexpr int kTouchLayerOrder = -10;
constexpr int kBalloonLayerOrder = 20;
constexpr int kOfferLayerOrder = 40;
// Sets the sprite's size and, through a factor of 0.4, how far BuildRunner lifts it off the
// ground: 5.6 units.
constexpr float kRunnerIconSize = 14.0f;

// A null mesh still yields a placed node, just without a renderer. The default rotation is the
// identity, with w first as glm's constructor takes it.
engine::Node* Part3D(engine::Node* parent, const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
                     const glm::vec3& pos, const glm::vec3& scale, const glm::quat& rot = glm::quat(1, 0, 0, 0)) {
  engine::Node* n = parent->AddChild(name);
  n->localPosition = pos;
  n->localScale = scale;
  n->localRotation = rot;
  if (mesh) n->AddComponent<engine::MeshRenderer>()->mesh = mesh;
  return n;
}

// Everything here is placed in the planet's local space, with its centre at the origin. A spot is
// a unit direction times the radius, and UpTo(dir) turns local +Y outward, so the middle value of
// a scale is the height above the ground.
void BuildPlanetModel(engine::Node& root, int era) {
  root.AddComponent<engine::MeshRenderer>()->mesh = PlanetLook::Globe(era);
  // The planet's own collider comes first; every later one below it is an obstacle.
  root.AddComponent<engine::SphereCollider>()->radius = PlanetLook::kRadius;
  auto* rotator = root.AddComponent<SphereRotator>();
  // Same radius as the collider and the globe, because Place works out the camera distance from
  // it; a different value would show the planet at the wrong size.
  root.AddComponent<PlanetPlacement>()->radius = PlanetLook::kRadius;

  const auto obstacles = PlanetLook::Obstacles(era);
  const auto rock = PlanetLook::Ball(PlanetLook::ObstacleColor(era));
  for (size_t i = 0; i < obstacles.size(); ++i) {
    const auto& o = obstacles[i];
    // This node carries the collider but no mesh. RandomTrackOnSphere::CollectObstacles reads half
    // of localScale.x as the obstacle's radius, so a diameter of 20 keeps runners 10 units away,
    // and then deactivates the node. The visible rock is therefore a sibling under the root; as a
    // child it would vanish with the area.
    engine::Node* area = root.AddChild("Obstacle" + std::to_string(i));
    area->localPosition = o.dir * PlanetLook::kRadius;
    area->localScale = glm::vec3(o.diameter);
    area->AddComponent<engine::SphereCollider>();
    // What the player sees of the spot: a low dome.
    Part3D(&root, "Rock" + std::to_string(i), rock, o.dir * PlanetLook::kRadius,
           glm::vec3(o.diameter * 0.9f, o.diameter * 0.35f, o.diameter * 0.9f), PlanetLook::UpTo(o.dir));
  }

  const auto ring = PlanetLook::Ball(engine::Color::Rgb(255, 214, 80));
  const auto rewards = PlanetLook::RewardPoints(era);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto& r = rewards[i];
    engine::Node* area = root.AddChild("Reward" + std::to_string(i));
    area->tag = "Reward";
    area->localPosition = r.dir * PlanetLook::kRadius;
    area->localRotation = PlanetLook::UpTo(r.dir);
    // The scale holds the diameter, so the children are sized as fractions of it: the ring below
    // spans the full width and is 0.08 of it thick.
    area->localScale = glm::vec3(r.diameter);
    area->AddComponent<engine::Animator>();
    Part3D(area, "Ring", ring, glm::vec3(0.0f), glm::vec3(1.0f, 0.08f, 1.0f));
    auto* fx = area->AddChild("Sparkle")->AddComponent<engine::ParticleSystem>();
    fx->duration = 0.8f;
    fx->color = engine::Color::Rgb(255, 230, 120);
  }

  engine::Node* pre = root.AddChild("pre");
  const auto decorations = PlanetLook::Decorations(era);
  for (size_t i = 0; i < decorations.size(); ++i) {
    const auto& d = decorations[i];
    // The ball has radius 0.5, so at 1.4 diameters high it reaches 0.7 diameters either way from a
    // centre 0.3 above the ground. With a diameter of 10 the centre lies at 61, the tip at 68 and
    // the foot at 54, sunk below the surface at 58 so that no gap shows.
    engine::Node* deco = Part3D(pre, "Deco" + std::to_string(i), PlanetLook::Ball(PlanetLook::DecorationColor(era, static_cast<int>(i))),
                                d.dir * (PlanetLook::kRadius + d.diameter * 0.3f),
                                glm::vec3(d.diameter * 0.8f, d.diameter * 1.4f, d.diameter * 0.8f), PlanetLook::UpTo(d.dir));
    // Decorations start hidden with their animator off, since they are revealed one by one later.
    // They are gathered under one node, which the rotator receives once it is filled.
    deco->AddComponent<engine::Animator>()->SetEnabled(false);
    deco->SetActive(false);
  }
  rotator->pre = pre;

  // Clouds drift round the planet on their own.
  engine::Node* clouds = root.AddChild("Clouds");
  clouds->AddComponent<RotateEarth>()->m_RotateSpeed = 6.0f;
  const auto cloud = PlanetLook::Puff(PlanetLook::CloudColor(era));
  const int cloudCount = PlanetLook::CloudCount(era);
  for (int i = 0; i < cloudCount; ++i) {
    const float f = static_cast<float>(i);
    // Index and era feed the angles, so the layout is the same on each build and differs between
    // eras. The x and z parts share one angle and form a unit circle, which leaves the vector long
    // enough to normalise whatever the height.
    const glm::vec3 dir = glm::normalize(glm::vec3(std::cos(f * 2.1f + era), 0.7f * std::sin(f * 1.7f + era), std::sin(f * 2.1f + era)));
    Part3D(clouds, "Cloud" + std::to_string(i), cloud, dir * (PlanetLook::kRadius + 10.0f), glm::vec3(11.0f, 7.0f, 9.0f),
           PlanetLook::UpTo(dir));
  }

  // One mist per mist area of the era, in chain order, round the planet's middle, where the
  // turning planet brings each one to the front.
  engine::Node* mists = root.AddChild("Mists");
  const auto fog = PlanetLook::Fog(era);
  // The count comes from the game data, not from the look, and MistSpot needs it along with the
  // index. The number in a mist's name is its place in the chain.
  const int mistCount = DataManager::GetMistCountOfEra(era);
  for (int i = 0; i < mistCount; ++i) {
    const PlanetLook::Spot spot = PlanetLook::MistSpot(i, mistCount);
    Part3D(mists, "Mist" + std::to_string(i), fog, spot.dir * (PlanetLook::kRadius + 2.0f),
           glm::vec3(spot.diameter, spot.diameter * 0.4f, spot.diameter * 0.85f), PlanetLook::UpTo(spot.dir));
  }

  const auto bubble = PlanetLook::Ball(engine::Color{0.6f, 0.85f, 1.0f, 0.8f});
  for (int i = 0; i < 3; ++i) {
    // The three bubbles go round by 2.4 radians, about 137 degrees, while the height before
    // normalising falls from 0.5 to 0.1 to -0.3, so they spread over the globe instead of lining
    // up.
    const glm::vec3 dir = glm::normalize(glm::vec3(std::cos(i * 2.4f + 0.5f), 0.5f - 0.4f * i, std::sin(i * 2.4f + 0.5f)));
    engine::Node* b = Part3D(&root, "Bubble" + std::to_string(i), bubble, dir * (PlanetLook::kRadius + 8.0f), glm::vec3(7.0f));
    b->tag = "Bubble";
    // Hidden until other code shows it; the tag set above is there to find it by.
    b->SetActive(false);
  }
}

// The root is what RandomTrackOnSphere moves and turns. It points the root's +Y away from the
// planet's centre, so the offset on the Model child lifts the icon off the surface wherever the
// runner stands.
void BuildRunner(engine::Node& root, int level) {
  root.AddComponent<engine::Animator>();
  auto* role = root.AddComponent<Role>();
  role->level = level;
  root.AddComponent<RandomTrackOnSphere>();
  engine::Node* body = root.AddChild("Model");
  body->localPosition = glm::vec3(0, kRunnerIconSize * 0.4f, 0);
  auto* icon = body->AddComponent<engine::MeshRenderer>();
  // Sprites are numbered by level from 1, so level 3 shows "animal/3".
  icon->billboardSprite = "animal/" + std::to_string(level);
  icon->billboardSize = kRunnerIconSize;
  // The trail is the first child of the first child.
  body->AddChild("Trail")->AddComponent<RunnerTrail>();
  // Added after Model so that Model stays the first child, on which the way to the trail depends.
  // The effect stays inactive until it is switched on through the role's pointer.
  engine::Node* speed = root.AddChild("SpeedUpEffect");
  auto* fx = speed->AddComponent<engine::ParticleSystem>();
  fx->loop = true;
  fx->playOnAwake = true;
  fx->color = engine::Color::Rgb(255, 160, 60);
  speed->SetActive(false);
  role->SpeedUpEffect = speed;
}

// Draws the shell and its spots but adds no behaviour; the registrations below add the Egg
// component afterwards, so both kinds of egg share this shape and differ in colour.
void BuildEgg(engine::Node& root, engine::Color shell, engine::Color spots) {
  root.rect.sizeDelta = {64, 80};
  auto* img = root.AddComponent<engine::Image>();
  img->shape = engine::Image::Shape::Circle;
  img->color = shell;
  for (int i = 0; i < 3; ++i) {
    engine::Node* spot = root.AddUIChild("Spot" + std::to_string(i));
    // Sizes run 14, 11, 8 and positions (-12, 10), (2, -2), (16, 10): a zigzag of shrinking spots.
    spot->rect.sizeDelta = {14.0f - 3.0f * i, 14.0f - 3.0f * i};
    spot->localPosition = glm::vec3(-12.0f + 14.0f * i, 10.0f - 12.0f * (i % 2), 0);
    auto* s = spot->AddComponent<engine::Image>();
    s->shape = engine::Image::Shape::Circle;
    s->color = spots;
    // Spots don't take pointer hits, so a tap on one counts for the shell beneath.
    s->raycastTarget = false;
  }
}

// A passing effect with no Egg component; its image ignores the pointer so that it can't block a
// tap on what lies under it.
void BuildFlyingEgg(engine::Node& root) {
  root.rect.sizeDelta = {56, 70};
  auto* img = root.AddComponent<engine::Image>();
  img->shape = engine::Image::Shape::Circle;
  img->color = engine::Color::Rgb(190, 230, 255);
  img->raycastTarget = false;
  root.AddComponent<LineMove>();
}

// The offer may be null when no window was built, and the balloon keeps the pointer as given. The
// balloon starts at its out-of-view position, and ropes and basket ignore the pointer, which
// leaves the envelope as the part that can be tapped.
void BuildBalloon(engine::Node* layer, engine::Node* offer) {
  engine::Node* b = layer->AddUIChild("ballon");
  b->rect.sizeDelta = {90, 120};
  b->localPosition = {Balloon::kOutOfViewX, 0, 0};
  auto* img = b->AddComponent<engine::Image>();
  img->sprite = "ui/balloon";
  img->shape = engine::Image::Shape::Circle;
  img->color = engine::Color::Rgb(240, 80, 90);
  // The basket hangs on two ropes under the envelope.
  for (float x : {-11.0f, 11.0f}) {
    engine::Node* rope = b->AddUIChild("Rope");
    rope->rect.sizeDelta = {2, 26};
    rope->localPosition = {x, -66, 0};
    auto* ropeImg = rope->AddComponent<engine::Image>();
    ropeImg->color = engine::Color::Rgb(120, 90, 60);
    ropeImg->raycastTarget = false;
  }
  engine::Node* basket = b->AddUIChild("Basket");
  basket->rect.sizeDelta = {46, 40};
  basket->localPosition = {0, -90, 0};
  auto* basketImg = basket->AddComponent<engine::Image>();
  basketImg->sprite = "ui/basket";
  basketImg->raycastTarget = false;
  b->AddComponent<engine::Animator>();
  b->AddComponent<Balloon>()->rewardPage = offer;
}

}  // namespace

// Eras and levels count from 1 while the name tables count from 0, hence the added one. Each
// lambda captures its number by value, because it runs after the loop variable is gone. The order
// of the name tables therefore decides which look and level a name gets.
void RegisterPlanetPrefabs() {
  for (size_t i = 0; i < Global::PlanetsName.size(); ++i) {
    const int era = static_cast<int>(i) + 1;
    engine::Resources::RegisterPrefab("Prefabs/Planets/" + Global::PlanetsName[i],
                                      [era](engine::Node& root) { BuildPlanetModel(root, era); });
  }
  for (size_t i = 0; i < Global::AnimalNames.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    engine::Resources::RegisterPrefab(std::string(Global::AnimalFolder) + std::string(Global::AnimalNames[i]),
                                      [level](engine::Node& root) { BuildRunner(root, level); });
  }
  engine::Resources::RegisterPrefab("Prefabs/Egg", [](engine::Node& root) {
    BuildEgg(root, engine::Color::Rgb(250, 236, 200), engine::Color::Rgb(230, 150, 90));
    root.AddComponent<Egg>();
  });
  engine::Resources::RegisterPrefab("Prefabs/Egg_Normal", [](engine::Node& root) {
    BuildEgg(root, engine::Color::Rgb(200, 235, 255), engine::Color::Rgb(90, 160, 230));
    root.AddComponent<Egg>();
  });
  engine::Resources::RegisterPrefab("Prefabs/EggFly", BuildFlyingEgg);
  // The coin a reward point shows at the HUD's coin counter, unless the HUD brings its own.
  if (!engine::Resources::Exists("Prefabs/UI/coin"))
    engine::Resources::RegisterPrefab("Prefabs/UI/coin", [](engine::Node& root) {
      root.rect.sizeDelta = {160, 48};
      engine::Node* label = root.AddUIChild("Amount");
      label->rect.sizeDelta = {160, 48};
      auto* t = label->AddComponent<engine::Text>();
      t->fontSize = 30;
      t->color = engine::Color::Rgb(255, 220, 90);
      t->outlineColor = engine::Color{0, 0, 0, 0.8f};
    });
}

void BuildPlanet(engine::Scene& scene, engine::Node* (*buildOffer)(engine::Node* layer)) {
  RegisterPlanetPrefabs();
  // The controller builds each era's planet under PlanetRoot; the planet places itself in front of
  // the camera and takes `Sphere`, the runners' space, onto its own centre.
  scene.AddRoot("PlanetRoot");
  scene.AddRoot("Sphere");

  engine::Node* touch = hud::CanvasLayer(scene, "PlanetTouchLayer", kTouchLayerOrder);
  engine::Node* area = touch->AddUIChild("planet");
  // Starting values: PlanetPlacement::Place looks this node up by the name "planet" and overwrites
  // its position and size to fit the projected globe. Renaming the node would leave it at these
  // numbers.
  area->rect.sizeDelta = {500, 500};
  area->localPosition = {0, 320, 0};
  auto* hit = area->AddComponent<engine::Image>();
  // Fully transparent: the image is here to give the pointer a round area to hit, not to be seen.
  hit->color = engine::Color{1, 1, 1, 0};
  hit->shape = engine::Image::Shape::Circle;
  area->AddComponent<PlanetTouchArea>();
  touch->AddUIChild("EggTrigger")->AddComponent<EggTrigger>();

  // The offer's layer is created when there is a builder to fill it; otherwise the balloon gets
  // null. This has to come before BuildBalloon, which stores the result.
  engine::Node* offer = buildOffer ? buildOffer(hud::CanvasLayer(scene, "BalloonOfferLayer", kOfferLayerOrder)) : nullptr;
  BuildBalloon(hud::CanvasLayer(scene, "BalloonLayer", kBalloonLayerOrder), offer);
}

}  // namespace game
