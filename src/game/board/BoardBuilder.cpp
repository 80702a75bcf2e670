/*
 * Builds the board's node tree in code and connects its parts. BuildBoard first registers the
 * slot, locked slot and animal prefabs as functions that each fill a given root node. It then lays
 * out the canvas with a slot layer, an animal layer, the eggs' start point and the experience
 * effects, and last adds the BlocksManager and hands it those nodes. BuildSlot likewise stores the
 * parts it makes in the fields of its Block, so a part left unassigned there cannot be reached
 * through the slot.
 */
#include "game/board/BoardBuilder.h"

#include <string>

#include "engine/Animator.h"
#include "engine/CanvasSize.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/board/MergePoolManager.h"
#include "game/presentation/effects/LineMove.h"

namespace game {

namespace {

// The board's frame: slot positions are relative to this point of the canvas (lower half).
constexpr glm::vec3 kLayerOffset{0.0f, -585.0f, 0.0f};
constexpr glm::vec2 kSlotSize{90.0f, 90.0f};
// 10 units less than a slot each way, so a centred animal leaves a 5 unit rim of its slot
// uncovered.
constexpr glm::vec2 kAnimalSize{80.0f, 80.0f};
// Measured on the canvas like kLayerOffset, not inside the layers: 385 units above their origin.
constexpr glm::vec3 kEggStart{0.0f, -200.0f, 0.0f};

engine::Node* Part(engine::Node& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  engine::Node* n = parent.AddUIChild(name);
  n->localPosition = {pos, 0};
  n->rect.sizeDelta = size;
  return n;
}

// Only the animal's picture asks for raycasts; the decorations pass false so that they don't take
// presses meant for what lies beneath them.
engine::Image* Picture(engine::Node* n, const std::string& sprite, engine::Color color, bool raycast) {
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

// The node is left inactive, so it has to be activated before the effect can show.
engine::ParticleSystem* Effect(engine::Node& parent, const std::string& name, engine::Color color) {
  engine::Node* n = Part(parent, name, {0, 0}, kSlotSize);
  auto* fx = n->AddComponent<engine::ParticleSystem>();
  fx->duration = 0.6f;
  fx->color = color;
  n->SetActive(false);
  return fx;
}

// Five parts besides a possible egg: highlight, badge with the level, running marker, merge and
// hatch effects.
void BuildSlot(engine::Node& root, bool locked) {
  root.rect.sizeDelta = kSlotSize;
  auto* img = root.AddComponent<engine::Image>();
  if (locked) img->sprite = "ui/lock";
  img->shape = engine::Image::Shape::RoundRect;
  img->cornerRadius = 14;
  img->color = locked ? engine::Color::Rgb(90, 90, 110) : engine::Color::Rgb(120, 170, 110);
  // Added before the parts, because each part is stored in one of its fields as soon as it is
  // made.
  auto* block = root.AddComponent<Block>();

  // 100 by 100 units, so the highlight stands out 5 units on each side of the slot.
  engine::Node* light = Part(root, "lightFrame", {0, 0}, kSlotSize + glm::vec2(10));
  auto* frame = Picture(light, "", engine::Color::Rgb(255, 240, 120, 0.6f), false);
  frame->shape = engine::Image::Shape::RoundRect;
  light->SetActive(false);
  block->lightFrame = light;

  engine::Node* badge = Part(root, "levelBadge", {-30, 30}, {34, 26});
  auto* badgeImg = Picture(badge, "", engine::Color::Rgb(60, 60, 80), false);
  badgeImg->shape = engine::Image::Shape::RoundRect;
  badgeImg->cornerRadius = 8;
  // A child of the badge: hiding the badge hides the level with it, and setting the text alone
  // does not bring it into view.
  engine::Node* label = Part(*badge, "LevelText", {0, 0}, {34, 26});
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 18;
  text->bold = true;
  badge->SetActive(false);
  block->LevelText = text;

  engine::Node* running = Part(root, "Running", {30, 30}, {26, 26});
  Picture(running, "ui/pathcoin", engine::Color{}, false);
  running->SetActive(false);
  block->Running = running;

  block->MergeEffect = Effect(root, "MergeEffect", engine::Color::Rgb(255, 220, 90));
  // Sits under the effect's own node, so it is active only while that node is.
  block->MergeEffect->node()->AddChild("burst")->AddComponent<engine::Animator>();
  block->HatchEffect = Effect(root, "HatchEffect", engine::Color::Rgb(250, 250, 250));
}

void BuildAnimal(engine::Node& root) {
  root.rect.sizeDelta = kAnimalSize;
  Picture(&root, "animal/1", engine::Color{}, true);
  root.AddComponent<Animal>();
}

}  // namespace

void BuildBoard(engine::Scene& scene) {
  engine::Resources::RegisterPrefab(BlocksManager::BlockPrefab, [](engine::Node& root) { BuildSlot(root, false); });
  engine::Resources::RegisterPrefab(BlocksManager::LockedBlockPrefab, [](engine::Node& root) { BuildSlot(root, true); });
  engine::Resources::RegisterPrefab(BlocksManager::AnimalPrefab, BuildAnimal);

  engine::Node* root = hud::CanvasLayer(scene, "Board", 1);

  // Slots and animals share one frame, so an animal's local position is its slot's.
  engine::Node* blockLayer = Part(*root, "BlockLayer", glm::vec2(kLayerOffset), {0, 0});
  engine::Node* animalLayer = Part(*root, "AnimalLayer", glm::vec2(kLayerOffset), {0, 0});

  engine::Node* eggStart = Part(*root, "eggStart", glm::vec2(kEggStart), {10, 10});
  // The board sits above the bottom bar whatever the screen's height.
  for (engine::Node* n : {blockLayer, animalLayer, eggStart}) engine::AnchorToNearerEdge(n);

  engine::Node* exp = Part(*root, "expEffect", {0, 0}, {40, 40});
  auto* expFx = exp->AddComponent<engine::ParticleSystem>();
  // Looping and playing on awake, it needs no separate start call once its node is activated,
  // unlike the flash below, which sets neither.
  expFx->loop = true;
  expFx->playOnAwake = true;
  expFx->color = engine::Color::Rgb(120, 220, 255);
  exp->AddComponent<LineMove>();
  exp->SetActive(false);
  engine::Node* flash = Part(*root, "laterExpEffect", {0, 0}, {60, 60});
  auto* flashFx = flash->AddComponent<engine::ParticleSystem>();
  flashFx->color = engine::Color::Rgb(120, 220, 255);
  flash->SetActive(false);

  engine::Node* managerNode = root->AddChild("BlocksManager");
  auto* board = managerNode->AddComponent<BlocksManager>();
  // These fields are filled only after AddComponent has returned, so code that runs during that
  // call still finds them at their defaults.
  board->start_tra = eggStart;
  board->expEffect = exp;
  board->laterExpEffect = flashFx;
  board->blockLayer = blockLayer;
  board->animalLayer = animalLayer;
  // The locked slot opens the More window (its membership page); the HUD's windows stand already.
  board->MoreLayer = scene.Find("MoreLayerView");
  // A missing window is only logged: the board is still built, with MoreLayer null.
  if (!board->MoreLayer) engine::Log("BuildBoard: no More window for the locked slot");
  managerNode->AddChild("MergePoolManager")->AddComponent<MergePoolManager>();
}

}  // namespace game
