/*
 * Builds the planet of the current era and the row of runner-slot markers. CreatePlanet loads the
 * prefab, then hands its parts to those that work on it: tagged spots to the bubbles, the Sphere
 * node as a child, obstacles to the board, and the rotator, mists and lock to the mist screen.
 * CreatePaths can be called again whenever the slot limit or the runner count changes, since it
 * discards the old markers first.
 */
#include <cmath>
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/board/BlocksManager.h"
#include "game/board/PlanetLook.h"
#include "game/board/SphereRotator.h"
#include "game/flow/CarGameManager.h"
#include "game/board/ClickLock.h"
#include "game/flow/mist/RebornController.h"
#include "game/guide/InterludeEffect.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/DataManager.h"
#include "game/state/Global.h"
#include "game/state/PlayerProgress.h"

namespace game {

namespace {
constexpr float kLockSize = 18.0f;
constexpr int kAuraSparks = 10;

// The lock that hovers over the next mist; the mist screen moves it each frame.
engine::Node* AddMistLock(engine::Node* planet) {
  engine::Node* lock = planet->AddChild("MistLock");
  auto* icon = lock->AddComponent<engine::MeshRenderer>();
  icon->billboardSprite = "ui/lock";
  icon->billboardSize = kLockSize;
  lock->AddComponent<ClickLock>();
  return lock;
}

// Sparks circling the planet, lit while it passes through the interlude.
void AddEvolveAura(engine::Node* planet) {
  engine::Node* aura = planet->AddChild("EvolveAura");
  for (int i = 0; i < kAuraSparks; ++i) {
    // Ten sparks share a full turn, 36 degrees apart, so spark 5 sits opposite spark 0.
    const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(kAuraSparks);
    engine::Node* spot = aura->AddChild("Spark" + std::to_string(i));
    // The ring lies 15 percent outside the planet's radius and waves up and down three times per
    // turn, by up to a quarter of the ring's radius.
    spot->localPosition = glm::vec3(std::cos(a), 0.25f * std::sin(3 * a), std::sin(a)) * (PlanetLook::kRadius * 1.15f);
    auto* sparks = spot->AddComponent<engine::ParticleSystem>();
    sparks->loop = true;
    sparks->playOnAwake = true;
    sparks->count = 10;
    sparks->color = engine::Color::Rgb(255, 230, 150);
  }
  aura->SetActive(false);
  // The aura is switched off but listed in Effects, which gives InterludeEffect its handle on it.
  planet->AddComponent<InterludeEffect>()->Effects.push_back(aura);
}

// Walks depth first, a parent before its children, so the order of nodes in the prefab decides
// which spot goes to which bubble.
void CollectTagged(engine::Node* n, const std::string& tag, std::vector<engine::Node*>& out) {
  if (n->tag == tag) out.push_back(n);
  for (const auto& c : n->children()) CollectTagged(c.get(), tag, out);
}
}  // namespace

void CarGameManager::CreatePlanet() {
  engine::Scene* scene = node()->scene();
  const int era = DataManager::CurEra();
  // Eras count from 1 and the name list from 0, so era 1 reads entry 0. An era outside the list
  // leaves the scene without a new planet.
  if (!scene || era < 1 || era > static_cast<int>(Global::PlanetsName.size())) return;
  engine::Node* root = scene->Find("PlanetRoot");
  planet = engine::Resources::Instantiate("Prefabs/Planets/" + Global::PlanetsName[era - 1],
                                          root ? root : scene->root(), false);
  if (!planet) return;
  std::vector<engine::Node*> spots;
  CollectTagged(planet, "Bubble", spots);
  // With two tagged spots and three bubbles, the third gets null and PlanetBubbles passes over it.
  // Surplus spots stay unused.
  for (size_t i = 0; i < Bubbles.size(); ++i) Bubbles[i].Go = i < spots.size() ? spots[i] : nullptr;
  if (Sphere) {
    Sphere->SetParent(planet);
    // The local transform is reset after the change of parent, so the sphere sits exactly on the
    // planet whatever its placement was before. The quaternion takes w first, which makes this one
    // no rotation.
    Sphere->localPosition = glm::vec3(0);
    Sphere->localRotation = glm::quat(1, 0, 0, 0);
    Sphere->localScale = glm::vec3(1);
  }
  if (BlocksManager* board = blocksManager()) board->InitObstacle(planet);
  AddEvolveAura(planet);
  if (RebornController* reborn = RebornController::Instance()) {
    reborn->SetPlanet(planet->GetComponent<SphereRotator>(), planet->Find("Mists"), AddMistLock(planet));
  }
}

void CarGameManager::CreatePaths() {
  const int slots = PlayerProgress::Get().roleMaxNum;
  if (pathContainer) {
    for (engine::Node* p : paths)
      if (p) p->Destroy();
    paths.clear();
    // One dot per runner slot, in a row under the runner label.
    const glm::vec3 label = hud_.pathLabel ? hud_.pathLabel->node()->WorldPosition() : glm::vec3(0);
    // Half the row's width is taken off to centre it on the label: with 5 slots the markers run
    // from 2 spacings left to 2 spacings right.
    pathContainer->SetWorldPosition(label + glm::vec3(-kPathSpacing * static_cast<float>(slots - 1) / 2, -24, 0));
    for (int i = 0; i < slots; ++i) {
      engine::Node* marker = engine::Resources::Instantiate("Prefabs/UI/path", pathContainer, true);
      if (!marker) break;
      marker->localPosition = {kPathSpacing * static_cast<float>(i), 0, 0};
      paths.push_back(marker);
    }
  }
  // The count is written even without a marker container; 2 runners in 5 slots end in "2/5".
  if (hud_.pathLabel)
    hud_.pathLabel->SetText(StringExtensions::Localize("small_game_label_28") +
                            std::to_string(PlayerProgress::Get().roleNum) + "/" + std::to_string(slots));
}

}  // namespace game
