/*
 * Builds the capture game's node tree in code and hands the controller the pieces it drives.
 * BuildCaptureScene makes the canvas and the GameController first, then runs the builders, which
 * add nodes under the root and store pointers in the controller's fields. Calls at play time run
 * the other way, from the pots, the animal and the buttons back into the controller. Later
 * siblings draw over earlier ones, so the order of the builders, and the reordering near the end,
 * decides what lies on top. Labels left empty here are filled by the controller.
 */
#include "game/challenges/capture/CaptureSceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/CanvasSize.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenges/capture/CaptureSave.h"
#include "game/challenges/capture/ChallengeCameraScript.h"
#include "game/challenges/capture/GameController.h"
#include "game/challenges/capture/HexGrid.h"
#include "game/challenges/capture/Item.h"
#include "game/challenges/capture/StartGame.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"

namespace game {

namespace {
using namespace hud;
using engine::Color;

constexpr Color kMeadow = Color::Rgb(128, 192, 104);
constexpr Color kField = Color::Rgb(96, 158, 84);
constexpr Color kPot = Color::Rgb(214, 124, 72);
constexpr Color kRimPot = Color::Rgb(238, 196, 128);  // the pots the animal escapes from
constexpr Color kSoil = Color::Rgb(112, 70, 44);
// Other sizes hang on this one: the soil is 18 smaller, 48, and the highlight ring 14 larger, 80,
// so it shows around the pot's edge.
constexpr float kPotSize = 66;

engine::Image* Circle(engine::Node* parent, const std::string& name, glm::vec2 pos, float size, Color color,
                      bool catches = false) {
  engine::Image* img = Panel(parent, name, pos, {size, size}, color, catches);
  img->shape = engine::Image::Shape::Circle;
  return img;
}

// Anchors on opposite corners of the parent with no extra size make the node follow the parent,
// whatever the canvas measures.
void FullScreen(engine::Node* n) {
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.sizeDelta = {0, 0};
}

// A dim layer that holds the touches, with a card on it.
engine::Node* Screen(engine::Node* root, const std::string& name, glm::vec2 cardPos, glm::vec2 cardSize,
                     engine::Node** cardOut) {
  // The card is a child of this layer, so showing or hiding the returned node takes both along.
  // cardOut is written without a test and must not be null.
  engine::Node* screen = root->AddUIChild(name);
  FullScreen(screen);
  auto* dim = screen->AddComponent<engine::Image>();
  dim->color = Palette::kDim;
  engine::Node* card = Box(screen, name + "Card", cardPos, cardSize);
  auto* bg = card->AddComponent<engine::Image>();
  bg->sprite = "ui/window";
  bg->type = engine::Image::Type::Sliced;
  bg->preserveAspect = false;
  *cardOut = card;
  // Screens begin hidden; BuildStartView turns its own on again, and the controller shows the
  // other two when a game ends.
  screen->SetActive(false);
  return screen;
}

engine::Text* Ribbon(engine::Node* card, const std::string& name, const std::string& text, float y, float width) {
  engine::Image* ribbon = Panel(card, name + "Ribbon", {0, y}, {width, 76}, Color::Rgb(235, 130, 60));
  ribbon->cornerRadius = 24;
  return Label(ribbon->node(), name, text, {0, 0}, {width - 30, 64}, 36);
}

// With an ad icon the caption is 180 wide and centred 24 to the right, from -66 to 114, which
// leaves the left side to the icon at -88; without one it takes 230 about the middle. captionOut
// may be null; it serves captions that the controller sets later.
engine::Button* WideButton(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                           const std::string& caption, bool ad, std::function<void()> onClick,
                           engine::Text** captionOut = nullptr) {
  engine::Button* b = MakeButton(parent, name, sprite, pos, {250, 96}, std::move(onClick));
  engine::Text* t = Label(b->node(), name + "Text", caption, {ad ? 24.0f : 0.0f, 0}, {ad ? 180.0f : 230.0f, 80}, 28);
  if (ad) Picture(b->node(), "AdIcon", "ui/ad", {-88, 0}, {50, 50});
  if (captionOut) *captionOut = t;
  return b;
}

// The home lambda holds the controller by reference, which works because both sit in the same
// scene tree. The level label is filled in the controller's Start, the turn count in its ShowBoard
// and after each counted tap.
void BuildTop(engine::Node* root, GameController& gc) {
  engine::Image* bar = Panel(root, "CaptureTopBar", {0, 570}, {700, 120}, Color::Rgb(60, 40, 90, 0.55f));
  bar->cornerRadius = 36;
  engine::Button* home = MakeButton(root, "CaptureHome", "ui/button_blue", {-290, 570}, {84, 84}, [&gc] { gc.GiveUp(); });
  Picture(home->node(), "Icon", "ui/home", {0, 0}, {54, 54});
  Label(root, "CaptureTitle", LocalText("ChallengeCaptureName"), {-40, 590}, {300, 50}, 38);
  gc.t_level = Label(root, "t_level", "", {-40, 545}, {300, 34}, 26, Palette::kGold);
  engine::Image* turns = Panel(root, "TurnCounter", {235, 570}, {190, 76}, Palette::kPill);
  turns->cornerRadius = 38;
  Picture(turns->node(), "Icon", "ui/hand", {-62, 0}, {50, 50});
  gc.t_turns = Label(turns->node(), "t_turns", "", {22, 0}, {130, 60}, 28, Palette::kWhite);
}

// Under the top bar: the sand-coloured pots are the way out.
void BuildHint(engine::Node* root) {
  engine::Image* pill = Panel(root, "CaptureHint", {0, 430}, {640, 64}, Color::Rgb(60, 40, 90, 0.35f));
  pill->cornerRadius = 32;
  engine::Image* swatch = Circle(pill->node(), "HintPot", {-285, 0}, 40, kRimPot);
  Circle(swatch->node(), "Soil", {0, -1}, 26, kSoil);
  Label(pill->node(), "HintText", LocalText("capture_hint"), {25, 0}, {560, 56}, 24, Palette::kWhite);
}

// Pots and animal share one grid node. The animal is added last so that it draws over the pots,
// and the controller can place it with the same cell positions.
void BuildGrid(engine::Node* root, GameController& gc) {
  engine::Image* field = Panel(root, "CaptureField", {0, -10}, {712, 660}, kField);
  field->cornerRadius = 48;
  engine::Node* grid = Box(root, "CaptureGrid", {0, -10}, {680, 600});
  gc.grid = grid;
  for (int r = 0; r < HexGrid::kRows; ++r)
    for (int c = 0; c < HexGrid::kCols; ++c) {
      const bool rim = HexGrid::IsRim(r, c);
      engine::Image* pot = Circle(grid, Item::NodeName(r, c), {0, 0}, kPotSize, rim ? kRimPot : kPot, true);
      Circle(pot->node(), "Soil", {0, -2}, kPotSize - 18, kSoil);
      auto* item = pot->node()->AddComponent<Item>();
      // The lambda keeps a bare pointer to the controller, so the connection is given the
      // controller's lifeToken to tie it to that lifetime.
      item->tapped.Connect(gc.lifeToken(), [g = &gc](Item* tappedItem) { g->Select(tappedItem); });
      item->pot = pot;
      item->openColor = pot->color;
      item->SetCell(r, c);
      item->obstacle = Picture(pot->node(), "Obstacle", "ui/rock", {0, 4}, {58, 58});
      item->obstacle->node()->SetActive(false);
      engine::Image* ring = Picture(pot->node(), "Highlight", "ui/ring", {0, 0}, {kPotSize + 14, kPotSize + 14});
      ring->color = Color::Rgb(255, 240, 120);
      item->highlight = ring->node();
      item->highlight->SetActive(false);
      // The controller looks pots up here by row and column, so the index must match the cell
      // given to SetCell.
      gc.potArr[static_cast<size_t>(r)][static_cast<size_t>(c)] = item;
    }
  // The animal, larger the higher its level, over the pots.
  const int lv = std::clamp(CaptureSave::MaxBuildLv(), 1, 50);
  // Level 1 gives 88.5 and level 50 gives 113; the clamp above also bounds the sprite number.
  const float size = 88 + static_cast<float>(lv) * 0.5f;
  engine::Node* cat = Box(grid, "cat", {0, 0}, {size, size});
  auto* img = cat->AddComponent<engine::Image>();
  img->sprite = "animal/" + std::to_string(lv);
  cat->AddComponent<engine::Animator>();
  auto* catItem = cat->AddComponent<Item>();
  // Taps on the animal go to the same Select as taps on pots. Its row and column are not set here;
  // PlaceCat writes them whenever it places the animal.
  catItem->tapped.Connect(gc.lifeToken(), [g = &gc](Item* tappedItem) { g->Select(tappedItem); });
  catItem->mCate = 2;
  catItem->movable = false;
  gc.cat = cat;
  gc.catItem = catItem;
}

void BuildTalk(engine::Node* root, GameController& gc) {
  engine::Node* talk = Box(root, "RoleTalk", {0, -468}, {700, 150});
  engine::Image* npc = Picture(talk, "Doctor", "ui/npc_doctor", {-280, 0}, {120, 120});
  gc.roleTalkNpc = npc->node()->AddComponent<engine::Animator>();
  Label(talk, "RoleTalkName", LocalText("npc_doctor"), {-280, -66}, {150, 30}, 22, Palette::kGold);
  engine::Image* bubble = Panel(talk, "RoleTalkBubble", {70, 0}, {540, 130}, Color::Rgb(255, 248, 232, 0.96f));
  bubble->cornerRadius = 30;
  gc.roleTalkText = Label(bubble->node(), "RoleTalkText", "", {0, 0}, {500, 116}, 26, Palette::kInk);
  gc.roleTalk = talk;
  talk->SetActive(false);
}

void BuildStartView(engine::Node* root, GameController& gc) {
  engine::Node* card = nullptr;
  engine::Node* view = Screen(root, "startViewObj", {0, 40}, {620, 700}, &card);
  view->SetActive(true);
  Ribbon(card, "StartTitle", LocalText("sjm_StartGuideTitle"), 320, 500);
  engine::Image* glow = Picture(card, "AnimalGlow", "ui/glow", {0, 130}, {320, 320});
  glow->color = Color::Rgb(255, 230, 150, 0.8f);
  auto* camera = card->AddComponent<ChallengeCameraScript>();
  // Left without a sprite: ChallengeCameraScript sets it in its Start.
  camera->animalRawImage = Picture(card, "animalRawImage", "", {0, 130}, {230, 230});
  camera->animalRawImage->node()->AddComponent<engine::Animator>()->Play("idle");
  Label(card, "StartDes", LocalText("sjm_StartGuideDes"), {0, -60}, {540, 140}, 28, Palette::kInk);
  engine::Image* start = Picture(card, "StartGame", "ui/button_green", {0, -230}, {300, 110});
  start->type = engine::Image::Type::Sliced;
  start->preserveAspect = false;
  // There is no Button here, so the image itself must take the touch for the StartGame component
  // added below.
  start->raycastTarget = true;
  Label(start->node(), "StartGameText", LocalText("capture_start"), {0, 0}, {280, 90}, 38);
  start->node()->AddComponent<engine::Animator>()->Play("pulse");
  start->node()->AddComponent<StartGame>()->controller = &gc;
  gc.startViewObj = view;
}

// The labels made with empty text depend on the finished game, so the controller's Win writes them
// just before it shows the screen.
void BuildWonScreen(engine::Node* root, GameController& gc) {
  engine::Node* card = nullptr;
  gc.replayScreen = Screen(root, "replayScreen", {0, 40}, {620, 640}, &card);
  gc.t_nextViewTitle = Ribbon(card, "t_nextViewTitle", "", 290, 500);
  engine::Image* rays = Picture(card, "Rays", "ui/rays", {0, 140}, {300, 300});
  rays->color = Color::Rgb(255, 220, 120, 0.7f);
  engine::Image* caught = Picture(card, "CaughtAnimal", "animal/1", {0, 140}, {170, 170});
  caught->sprite = "animal/" + std::to_string(std::clamp(CaptureSave::MaxBuildLv(), 1, 50));
  caught->node()->AddComponent<engine::Animator>()->Play("celebrate");
  engine::Image* coinPill = Panel(card, "CoinPill", {0, 0}, {380, 80}, Palette::kPill);
  coinPill->cornerRadius = 40;
  Picture(coinPill->node(), "Coin", "ui/coin", {-150, 0}, {64, 64});
  gc.t_coin = Label(coinPill->node(), "t_coin", "", {30, 0}, {300, 70}, 40, Palette::kGold);
  gc.t_costStep = Label(card, "t_costStep", "", {0, -72}, {520, 40}, 28, Palette::kInk);
  gc.t_nextViewLevel = Label(card, "t_nextViewLevel", "", {0, -116}, {520, 40}, 28, Palette::kInk);
  WideButton(card, "BackToMain", "ui/button_green", {-140, -230}, LocalText("capture_collect"), false,
             [&gc] { gc.BackToMain(); });
  WideButton(card, "BackRewardx2", "ui/button_yellow", {140, -230}, LocalText("capture_collect_x2"), true,
             [&gc] { gc.BackRewardx2(); });
}

void BuildLostScreen(engine::Node* root, GameController& gc) {
  engine::Node* card = nullptr;
  gc.faildScreen = Screen(root, "faildScreen", {0, 40}, {620, 600}, &card);
  gc.t_failedTitle = Ribbon(card, "t_failedTitle", "", 270, 500);
  engine::Image* gone = Picture(card, "EscapedAnimal", "", {0, 120}, {150, 150});
  gone->sprite = "animal/" + std::to_string(std::clamp(CaptureSave::MaxBuildLv(), 1, 50));
  gone->color.a = 0.45f;
  gc.t_failedDes = Label(card, "t_failedDes", "", {0, -30}, {540, 110}, 28, Palette::kInk);
  WideButton(card, "FailedBackToMain", "ui/button_red", {-140, -200}, "", false, [&gc] { gc.FailedBackToMain(); },
             &gc.t_failedBack);
  engine::Button* more = WideButton(card, "FailedContinue", "ui/button_green", {140, -200}, "", true,
                                    [&gc] { gc.FailedContinue(); }, &gc.t_failedContinue);
  gc.t_failedWatchAds = Label(card, "t_failedWatchAds", "", {140, -268}, {260, 32}, 20, Palette::kInk);
  // The controller switches this button separately from the screen: off at the start of a game, on
  // at a loss.
  gc.btnRestart = more->node();
}

// The controller gets both the animator, for its Close trigger, and the image, whose alpha it
// fades. The image is opaque at first, so the scene starts covered.
void BuildCurtain(engine::Node* root, GameController& gc) {
  engine::Node* curtain = root->AddUIChild("transitionAnim");
  FullScreen(curtain);
  auto* dark = curtain->AddComponent<engine::Image>();
  dark->color = Color::Rgb(12, 8, 24, 1);
  gc.transitionAnim = curtain->AddComponent<engine::Animator>();
  gc.curtain = dark;
}
}  // namespace

void BuildCaptureScene(engine::Scene& scene) {
  engine::Node* root = scene.AddRoot("CaptureCanvas", true);
  FullScreen(root);
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::Image>()->color = kMeadow;
  engine::Node* controllerNode = root->AddUIChild("GameController");
  // The controller must exist before the builders run, since they write into its fields and
  // capture it in callbacks.
  auto* gc = controllerNode->AddComponent<GameController>();

  BuildTop(root, *gc);
  BuildHint(root);
  BuildGrid(root, *gc);
  BuildTalk(root, *gc);
  // Runs before the three screens and the curtain exist, so those layers keep the anchors that
  // FullScreen gave them.
  for (auto& c : root->children()) engine::AnchorToNearerEdge(c.get());
  BuildStartView(root, *gc);
  BuildWonScreen(root, *gc);
  BuildLostScreen(root, *gc);
  // The comment reads over the screens, the way home stays at hand, and the curtain covers
  // everything.
  root->FindDeep("RoleTalk")->SetAsLastSibling();
  // These lookups go by name and are used without a null test, so the names must stay those given
  // in BuildTalk and BuildTop.
  root->FindDeep("CaptureHome")->SetAsLastSibling();
  BuildCurtain(root, *gc);
}

}  // namespace game
