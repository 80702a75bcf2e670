/*
 * Builds the chicken game's HUD canvas in code and hands its parts to the objects that run it.
 * BuildChickenHud puts a UIManager on the canvas, and the panel builders hang their nodes there
 * and store those that change later in the UIManager's fields. Buttons call the game, the
 * UIManager, the LevelLoader or the guide through captured pointers. Order matters: the touch area
 * goes in first and the fade last, and the LevelLoader made with the won panel gets its warning
 * box and transition once those exist.
 */
#include "game/challenges/chicken/ChickenHud.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChallengeGuide.h"
#include "game/challenges/chicken/ChickenGameManager.h"
#include "game/challenges/chicken/LevelLoader.h"
#include "game/challenges/chicken/ScreenPress.h"
#include "game/challenges/chicken/UIManager.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"

namespace game {

namespace {

using hud::Palette;

constexpr int kHudOrder = 10;
constexpr engine::Color kCard = engine::Color::Rgb(255, 248, 235);
constexpr engine::Color kInk = engine::Color::Rgb(70, 45, 30);

// Fills the parent: the anchors sit on its opposite corners and a zero sizeDelta adds nothing, so
// the node follows the parent's size.
engine::Node* Stretch(engine::Node* parent, const std::string& name) {
  engine::Node* n = parent->AddUIChild(name);
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.sizeDelta = {0, 0};
  return n;
}

// A full-screen dim layer that takes every touch, for the panels over the game.
engine::Node* Dimmed(engine::Node* parent, const std::string& name) {
  engine::Node* n = Stretch(parent, name);
  n->AddComponent<engine::Image>()->color = Palette::kDim;
  return n;
}

// Without a SoundManager instance a press is silent but still does its work.
void Click() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

// A button with a caption, and an optional icon to the caption's left.
engine::Node* CaptionButton(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                            glm::vec2 size, const std::string& caption, const std::string& icon,
                            std::function<void()> onClick) {
  // The sound is asked for before the action, which may leave the scene. onClick may be empty: Won
  // passes nullptr and adds its own listener to the finished button.
  engine::Button* b = hud::MakeButton(parent, name, sprite, pos, size, [fn = std::move(onClick)] {
    Click();
    if (fn) fn();
  });
  // An icon takes three quarters of the button's height, and the caption is centred in what is
  // left. For a 420 by 100 button iconSpace is 75: the icon, 60 square, sits at x = -210 + 37.5 +
  // 14 = -158.5, and the caption moves right by 37.5 and is 420 - 75 - 24 = 321 wide.
  const float iconSpace = icon.empty() ? 0.0f : size.y * 0.75f;
  if (!icon.empty()) hud::Picture(b->node(), "Icon", icon, {-size.x / 2 + iconSpace * 0.5f + 14, 2}, glm::vec2(size.y * 0.6f));
  engine::Text* t = hud::Label(b->node(), name + "Text", caption, {iconSpace * 0.5f, 2}, {size.x - iconSpace - 24, size.y - 16}, 30);
  // The label covers most of the button; as a touch target it would come between the finger and
  // the button.
  t->raycastTarget = false;
  return b->node();
}

engine::Text* Caption(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos, glm::vec2 size,
                      int fontSize, engine::Color color = Palette::kWhite) {
  engine::Text* t = hud::Label(parent, name, text, pos, size, fontSize, color);
  t->raycastTarget = false;
  return t;
}

engine::Image* Card(engine::Node* parent, glm::vec2 pos, glm::vec2 size) {
  engine::Image* card = hud::Panel(parent, "Card", pos, size, kCard, true);
  card->outlineColor = engine::Color::Rgb(255, 190, 80);
  card->outlineWidth = 6;
  return card;
}

void Gameplay(engine::Node* canvas, UIManager* ui) {
  engine::Node* panel = Stretch(canvas, "GameplayPanel");
  ui->gameplayPanel = panel;

  // Progress: this level's badge, the bar, the next level's badge, the percent under it.
  engine::Node* progress = hud::Box(panel, "ProgressBar", {0, 560}, {600, 90});
  // Both anchors move to the top edge, so the -80 below counts down from there and the bar keeps
  // its distance from the top whatever the screen's height.
  progress->rect.anchorMin = progress->rect.anchorMax = {0.5f, 1};
  progress->localPosition = {0, -80, 0};
  ui->progressBarObject = progress;
  ui->progressBar = hud::Bar(progress, "Progress", {0, 0}, {420, 34}, engine::Color::Rgb(255, 200, 60));
  // Side 0 is the left badge, for the current level, and side 1 the right one, for the next.
  for (int side = 0; side < 2; ++side) {
    engine::Image* badge = hud::Panel(progress, side == 0 ? "LevelBadge" : "NextLevelBadge", {side == 0 ? -250.0f : 250.0f, 0},
                                      {76, 76}, side == 0 ? engine::Color::Rgb(255, 170, 40) : engine::Color::Rgb(120, 200, 90));
    badge->shape = engine::Image::Shape::Circle;
    badge->outlineColor = Palette::kWhite;
    badge->outlineWidth = 5;
    engine::Text* t = Caption(badge->node(), side == 0 ? "currentLevel" : "nextLevel", "1", {0, 0}, {64, 56}, 34);
    (side == 0 ? ui->currentLevel : ui->nextLevel) = t;
  }
  ui->PercentText = Caption(progress, "PercentText", "0%", {0, -52}, {200, 40}, 30);
  // The bar and the combo meter start inactive, and the UIManager holds their nodes so they can be
  // shown; the guide tip is left active.
  progress->SetActive(false);

  // The combo meter: a ring that fills with quick cuts and blazes while the bonus lasts.
  engine::Node* combo = hud::Box(panel, "comboBar", {0, 0}, {120, 120});
  combo->rect.anchorMin = combo->rect.anchorMax = {1, 1};
  combo->localPosition = {-80, -220, 0};
  engine::Node* glow = hud::Picture(combo, "bonusEffect", "ui/glow", {0, 0}, {190, 190})->node();
  glow->GetComponent<engine::Image>()->color = engine::Color::Rgb(255, 120, 40, 0.9f);
  glow->AddComponent<engine::Animator>()->Play("pulse");
  glow->SetActive(false);
  ui->bonusEffect = glow;
  engine::Image* ringBack = hud::Picture(combo, "ComboBack", "ui/ring", {0, 0}, {110, 110});
  ringBack->color = engine::Color{1, 1, 1, 0.35f};
  engine::Image* fill = hud::Picture(combo, "bonusCircle", "ui/ring", {0, 0}, {110, 110});
  fill->color = engine::Color::Rgb(255, 140, 40);
  // A radial fill draws only the share of the ring given by fillAmount, from 0 to 1; the faint
  // ring behind it, of the same sprite and size, marks the rest.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Radial360;
  fill->fillOrigin = 2;
  fill->fillAmount = 0;
  ui->bonusCircle = fill;
  hud::Picture(combo, "ComboIcon", "ui/rocket", {0, 0}, {56, 56});
  Caption(combo, "ComboText", LocalText("chicken_combo"), {0, -78}, {170, 34}, 24);
  combo->SetActive(false);
  ui->comboBar = combo;

  // The tip under the animal while it waits: hold, and slide to steer.
  engine::Node* tip = hud::Box(panel, "guideTip", {0, -430}, {560, 200});
  engine::Image* hand = hud::Picture(tip, "Hand", "ui/hand", {0, 30}, {110, 110});
  hand->node()->AddComponent<engine::Animator>()->Play("tip");
  Caption(tip, "TipText", LocalText("chicken_hold_tip"), {0, -70}, {560, 50}, 32);
  ui->guideTip = tip;
}

void Menu(engine::Node* canvas, UIManager* ui) {
  engine::Node* panel = Stretch(canvas, "MenuPanel");
  ui->menuPanel = panel;
  ui->menuAnim = panel->AddComponent<engine::Animator>();
  engine::Image* title = hud::Panel(panel, "TitlePlate", {0, 420}, {560, 150}, engine::Color::Rgb(40, 30, 60, 0.6f));
  title->node()->AddComponent<engine::Animator>()->Play("show");
  hud::Picture(title->node(), "ChickenIcon", "ui/chicken", {-220, 0}, {100, 100});
  Caption(title->node(), "MenuTitle", LocalText("chicken_title"), {50, 26}, {420, 60}, 46, Palette::kGold);
  ui->menuLevel = Caption(title->node(), "MenuLevel", "", {50, -34}, {420, 44}, 32);
  // Made with MakeButton directly, so it has to call Click itself; CaptionButton does that for its
  // own buttons.
  engine::Button* back = hud::MakeButton(panel, "BackToMain", "ui/button_blue", {0, 0}, {84, 84}, [ui] {
    Click();
    ui->BackToMain();
  });
  back->node()->rect.anchorMin = back->node()->rect.anchorMax = {0, 1};
  back->node()->localPosition = {70, -70, 0};
  hud::Picture(back->node(), "Icon", "ui/home", {0, 0}, {50, 50});
}

// Hands the LevelLoader back through loaderOut because its Warning and transitionAnim point at
// things BuildChickenHud makes after this panel.
void Won(engine::Node* canvas, UIManager* ui, ChickenGameManager* game, LevelLoader** loaderOut) {
  engine::Node* panel = Dimmed(canvas, "WonPanel");
  ui->wonPanel = panel;
  engine::Image* rays = hud::Picture(panel, "Rays", "ui/rays", {0, 200}, {640, 640});
  rays->color = engine::Color::Rgb(255, 230, 150, 0.55f);
  rays->node()->AddComponent<engine::Animator>()->Play("spin");
  Card(panel, {0, 60}, {600, 620});
  hud::Picture(panel, "Trophy", "ui/trophy", {0, 300}, {170, 170})->node()->AddComponent<engine::Animator>()->Play("show");
  ui->winText = Caption(panel, "winText", "", {0, 170}, {540, 70}, 44, kInk);
  Caption(panel, "WonReward", LocalText("chicken_reward"), {0, 95}, {540, 44}, 30, kInk);
  hud::Picture(panel, "Diamond", "ui/diamond", {-60, 20}, {86, 86});
  // The starting text equals the smallest reward ChickenSave::RewardFor gives.
  ui->valuetext = Caption(panel, "valuetext", "+2", {50, 20}, {160, 70}, 52, engine::Color::Rgb(40, 150, 230));
  // Made without an action, because the action needs the LevelLoader and that component goes on
  // the button's own node. The listener added afterwards shows the ad; the click sound still comes
  // from CaptionButton.
  engine::Node* ad = CaptionButton(panel, "LevelLoader", "ui/button_green", {0, -90}, {420, 100}, LocalText("chicken_collect_x4"),
                                   "ui/ad", nullptr);
  auto* loader = ad->AddComponent<LevelLoader>();
  ad->GetComponent<engine::Button>()->AddListener([loader] { loader->ShowRewardAd(); });
  ui->watchcollect = ad;
  engine::Node* collect = CaptionButton(panel, "collect", "ui/button_yellow", {0, -200}, {300, 84}, LocalText("chicken_collect"), "",
                                        [game] { game->ReloadLevel(); });
  ui->collect = collect;
  *loaderOut = loader;
}

// Two ways on from a loss: WatchAd to continue, or ReloadLevel, the same call the won panel's
// collect button makes.
void Lost(engine::Node* canvas, UIManager* ui, ChickenGameManager* game) {
  engine::Node* panel = Dimmed(canvas, "LostPanel");
  ui->lostPanel = panel;
  Card(panel, {0, 20}, {600, 580});
  hud::Picture(panel, "LostIcon", "ui/warning", {0, 220}, {130, 130})->node()->AddComponent<engine::Animator>()->Play("shake");
  Caption(panel, "LostTitle", LocalText("chicken_lost_title"), {0, 110}, {540, 70}, 46, kInk);
  Caption(panel, "LostHint", LocalText("chicken_lost_hint"), {0, 30}, {520, 90}, 28, kInk);
  CaptionButton(panel, "WatchAd", "ui/button_green", {0, -90}, {420, 100}, LocalText("chicken_continue"), "ui/ad",
                [game] { game->WatchAd(); });
  engine::Node* back = CaptionButton(panel, "ReloadLevel", "ui/button_yellow", {0, -200}, {300, 84}, LocalText("chicken_home"),
                                     "ui/home", [game] { game->ReloadLevel(); });
  ui->backBtn = back;
}

void Guide(engine::Node* canvas, UIManager* ui) {
  engine::Node* layer = Dimmed(canvas, "ChallengeGuide");
  ui->guideLayer = layer;
  // Inactive from the start: its dim layer takes touches and would cover the blade's touch area.
  layer->SetActive(false);
  auto* guide = layer->AddComponent<ChallengeGuide>();
  guide->maskUI = layer;
  const char* npcs[3] = {"ui/npc_man", "ui/npc_woman", "ui/npc_doctor"};
  // The pages share one place and only the first starts active; each page's button calls Next on
  // the same guide. Text keys count from 1, so page 0 reads chicken_guide_1 and page 2
  // chicken_guide_3.
  for (int i = 0; i < 3; ++i) {
    engine::Node* page = hud::Box(layer, "GuidePage" + std::to_string(i), {0, -60}, {640, 520});
    Card(page, {0, 0}, {620, 440});
    hud::Picture(page, "Npc", npcs[i], {-200, 150}, {200, 200})->node()->AddComponent<engine::Animator>()->Play("speak");
    Caption(page, "GuideText", LocalText("chicken_guide_" + std::to_string(i + 1)), {0, -10}, {540, 200}, 32, kInk);
    CaptionButton(page, "npcBtn", "ui/button_green", {0, -160}, {260, 84}, LocalText("chicken_guide_ok"), "",
                  [guide] { guide->Next(); });
    page->SetActive(i == 0);
    guide->npc[static_cast<size_t>(i)] = page;
  }
}

// Built hidden and without text. One box serves both the game and the LevelLoader, so what either
// does to it shows for both.
engine::Node* WarningBox(engine::Node* canvas) {
  engine::Image* box = hud::Panel(canvas, "Warning", {0, 120}, {600, 96}, Palette::kWarning);
  box->node()->AddComponent<engine::Animator>()->Play("show");
  Caption(box->node(), "WarningText", "", {0, 0}, {560, 70}, 30);
  box->node()->SetActive(false);
  return box->node();
}

}  // namespace

void BuildChickenHud(engine::Scene& scene, ChickenGameManager* game, BladeController* controller) {
  engine::Node* canvas = hud::CanvasLayer(scene, "ChickenCanvas", kHudOrder);

  engine::Node* touch = Stretch(canvas, "BladeTouch");
  // Alpha 0 keeps the image out of sight while touches still have something to land on.
  touch->AddComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  touch->AddComponent<ScreenPress>()->controller = controller;

  auto* ui = canvas->AddComponent<UIManager>();
  // Connections carry the receiver's life token because the lambdas hold raw pointers: game here,
  // ui in the two below.
  ui->backToMain.Connect(game->lifeToken(), [game] { game->LeaveAfter(0); });
  // The tip to hold shows whenever the animal is let go.
  controller->pressed.Connect(ui->lifeToken(), [ui] { ui->ShowGuideTip(false); });
  controller->released.Connect(ui->lifeToken(), [ui] { ui->ShowGuideTip(true); });
  Gameplay(canvas, ui);
  Menu(canvas, ui);
  // Won has to run before loader is used below; it sets the pointer on its only path.
  LevelLoader* loader = nullptr;
  Won(canvas, ui, game, &loader);
  Lost(canvas, ui, game);
  Guide(canvas, ui);
  engine::Node* warning = WarningBox(canvas);
  game->Warning = warning;
  loader->Warning = warning;

  // Added after everything else so the fade covers all the panels. It fills the screen even while
  // transparent, so its raycastTarget has to be off or it would take the touches meant for the
  // buttons.
  engine::Node* fade = Stretch(canvas, "Transition");
  auto* black = fade->AddComponent<engine::Image>();
  black->color = engine::Color{0, 0, 0, 0};
  black->raycastTarget = false;
  auto* transition = fade->AddComponent<engine::Animator>();
  game->transition = transition;
  loader->transitionAnim = transition;
}

}  // namespace game
