/*
 * Builds the whole runner scene in code and ties its components together by plain pointers. The
 * world comes before the panels, because the panel builders store their labels, buttons and nodes
 * in fields of the rider and the start controls. Button presses are lambdas holding a raw pointer
 * to the start controls, which must therefore live as long as the buttons do. BuildRunnerScene
 * makes the remaining links at its end, once both sides of each exist. Positions in the panels are
 * counted from the centre, so `top`, half the canvas height, is the upper edge.
 */
#include "game/challenges/runner/RunnerSceneBuilder.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/CanvasSize.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenges/runner/Camerafollow.h"
#include "game/challenges/runner/CowCanvasManager.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerLooks.h"
#include "game/challenges/runner/line.h"
#include "game/challenges/runner/mainplayer.h"
#include "game/challenges/runner/platforminstantiate.h"
#include "game/challenges/runner/spawnanimals.h"
#include "game/challenges/runner/taptooostart.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/state/FlickerCounter.h"

namespace game::runner {

namespace {

using namespace game::hud;
using engine::Color;

// The camera looks back home from further out along the track, tilted down; the horizon of
// this tilt sits this far above the screen's centre, where the sky meets the fields.
constexpr float kCameraPitch = -18.0f;
// Vertical, in degrees. The camera and the backdrop's horizon both read it, as they do the pitch,
// so a change here keeps the painted sky in line with the track.
constexpr float kFieldOfView = 60.0f;
constexpr glm::vec3 kCameraStart{0.0f, 10.0f, 22.0f};

constexpr Color kSky = Color::Rgb(140, 206, 250);
constexpr Color kSkyHigh = Color::Rgb(90, 160, 235);
constexpr Color kField = Color::Rgb(118, 186, 84);
constexpr Color kCard = Color::Rgb(255, 246, 224);
constexpr Color kInk = Palette::kInk;

// Anchors in opposite corners with no extra size make the node follow its parent's size, whatever
// the canvas measures.
engine::Node* FullScreen(engine::Node* parent, const std::string& name) {
  engine::Node* n = parent->AddUIChild(name);
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.sizeDelta = {0, 0};
  return n;
}

// The mesh is a unit cube, so `scale` is the part's size in units and `pos` its centre: the barn,
// 5.2 high and centred at 2.6, stands exactly on the ground.
engine::Node* Part3D(engine::Node* parent, const std::string& name, Color color, glm::vec3 pos, glm::vec3 scale) {
  engine::Node* n = parent->AddChild(name);
  n->localPosition = pos;
  n->localScale = scale;
  auto* r = n->AddComponent<engine::MeshRenderer>();
  r->mesh = RunnerLooks::Box(color);
  r->keepInTexture = false;  // the camera follows the rider: everything moves on screen
  return n;
}

engine::Button* TextButton(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                           glm::vec2 size, const std::string& key, std::function<void()> onClick, bool ad) {
  engine::Button* b = MakeButton(parent, name, sprite, pos, size, std::move(onClick));
  // With an ad icon the text moves right by 26 and loses 52 of its width. On a 440 wide button
  // that leaves 358 for the text, beside an icon centred at -176.
  const float textShift = ad ? 26.0f : 0.0f;
  Label(b->node(), "Text" + name, LocalText(key), {textShift, 2}, {size.x - 30 - 2 * textShift, size.y - 18}, 32);
  if (ad) Picture(b->node(), "Ad", "ui/ad", {-size.x / 2 + 44, 0}, {50, 50});
  return b;
}

// Borrowed pointers to the parts of the world that the panels and the final links need.
struct Scenery {
  Gamemanager* gm;
  mainplayer* player;
  spawnanimals* spawner;
  engine::Node* rider;
};

Scenery BuildWorld(engine::Scene& scene) {
  engine::Node* world = scene.AddRoot("World");
  // Comes first, since the track, the spawner and the rider each take a pointer to it below.
  auto* gm = world->AddComponent<Gamemanager>();

  engine::Node* track = world->AddChild("platforms");
  auto* pf = track->AddComponent<platforminstantiate>();
  pf->gm = gm;

  // Home: a barn behind the start line, the line itself the "pos" the rider comes back to.
  engine::Node* home = world->AddChild("Home");
  // Moves the barn behind the line: its box reaches from z = -12 to -6, clear of the track's start
  // at 0.
  home->localPosition = {0, 0, -7};
  Part3D(home, "Barn", Color::Rgb(196, 58, 48), {0, 2.6f, -2}, {9, 5.2f, 6});
  // The barn's top is at 5.2 and the roof starts at 5.1, so that no slit shows between them.
  Part3D(home, "Roof", Color::Rgb(120, 60, 40), {0, 5.6f, -2}, {10, 1.0f, 6.6f});
  // The barn's front is at z = 1 and the door's at 1.07; flush faces would flicker against each
  // other.
  Part3D(home, "Door", Color::Rgb(250, 236, 200), {0, 1.6f, 1.02f}, {3, 3.2f, 0.1f});
  engine::Node* pos = world->AddChild("pos");
  pos->tag = "pos";
  // As wide as the planks, 11.6, and with its top at 0.045, just above their surface at 0.
  Part3D(pos, "StartLine", Color::Rgb(250, 250, 250), {0, 0.02f, 0}, {2 * RunnerLooks::kTrackHalfWidth, 0.05f, 0.6f});

  engine::Node* herd = world->AddChild("spawnanimals");
  auto* spawner = herd->AddComponent<spawnanimals>();
  spawner->gm = gm;

  engine::Node* rider = world->AddChild("mainplayer");
  rider->tag = "main";
  auto* player = rider->AddComponent<mainplayer>();
  player->gm = gm;
  // Carries horse and cowboy only. The lasso and rope hang from the rider itself, so moving or
  // tilting the body leaves the loop where it is.
  engine::Node* body = rider->AddChild("Body");
  engine::Node* horse = body->AddChild("Horse");
  horse->localPosition = {0, 1.7f, 0};
  auto* horseLook = horse->AddComponent<engine::MeshRenderer>();
  horseLook->billboardSprite = "animal/32";
  horseLook->billboardSize = 3.6f;
  player->anim = horse->AddComponent<engine::Animator>();
  // The cowboy sits a little nearer the camera than his horse.
  engine::Node* cowboy = body->AddChild("Cowboy");
  cowboy->localPosition = {0, 0, 0.4f};
  Part3D(cowboy, "Shirt", Color::Rgb(60, 110, 200), {0, 3.1f, 0}, {0.9f, 1.1f, 0.6f});
  engine::Node* head = cowboy->AddChild("Head");
  head->localPosition = {0, 4.0f, 0};
  head->localScale = glm::vec3(0.75f);
  auto* face = head->AddComponent<engine::MeshRenderer>();
  face->mesh = engine::Mesh::Sphere(8, 12);
  // The sphere gets its colour from the tint, whereas Box has the colour in its vertices.
  face->tint = Color::Rgb(246, 200, 160);
  face->keepInTexture = false;
  Part3D(cowboy, "Brim", Color::Rgb(130, 80, 40), {0, 4.35f, 0}, {1.5f, 0.1f, 1.5f});
  Part3D(cowboy, "Crown", Color::Rgb(150, 95, 50), {0, 4.6f, 0}, {0.8f, 0.45f, 0.8f});
  // An empty node that marks the rope's upper end. As a child of the cowboy it goes wherever he
  // goes.
  engine::Node* hand = cowboy->AddChild("Hand");
  hand->localPosition = {0.6f, 3.3f, 0};

  // The lasso: a loop on the ground in front and the rope to the hand.
  engine::Node* loop = rider->AddChild("Lasso");
  loop->AddComponent<engine::MeshRenderer>()->mesh = RunnerLooks::Loop(Color::Rgb(236, 200, 120));
  // The field named `rope` holds the loop; the cord itself is the "Rope" node made below, which
  // goes to the line component.
  player->rope = loop;
  // Marks the rope's lower end. It is a child of the loop, so the end stays on the loop when that
  // moves or scales.
  engine::Node* knot = loop->AddChild("Knot");
  knot->localPosition = {0, 0.1f, 0};
  engine::Node* rope = rider->AddChild("Rope");
  auto* cord = rope->AddComponent<engine::MeshRenderer>();
  cord->mesh = RunnerLooks::Box(Color::Rgb(210, 170, 100));
  cord->keepInTexture = false;
  auto* ln = rider->AddComponent<line>();
  ln->cubeBottom = hand;
  ln->cubeTop = knot;
  ln->lr = rope;

  engine::Node* camNode = world->AddChild("MainCamera");
  camNode->localPosition = kCameraStart;
  camNode->SetLocalEuler({kCameraPitch, 0, 0});
  auto* cam = camNode->AddComponent<engine::Camera>();
  cam->fieldOfView = kFieldOfView;
  // Runs can be up to 4100 long, so on a long way back the barn is not drawn until the camera is
  // within 400 units.
  cam->farClip = 400.0f;
  player->cameraFollow = camNode->AddComponent<Camerafollow>();
  player->cameraFollow->player = rider;
  return {gm, player, spawner, rider};
}

void BuildBackdrop(engine::Scene& scene) {
  engine::Node* back = hud::CanvasLayer(scene, "Backdrop", -50);
  const float h = engine::CanvasHeight();
  // The tilt as a share of the half view angle: tan 18 / tan 30 is about 0.563, so on a canvas
  // 1280 high the horizon lies some 360 above the centre.
  const float horizon = std::tan(glm::radians(-kCameraPitch)) / std::tan(glm::radians(kFieldOfView / 2)) * h / 2;
  // Three bands that do not overlap, so that each pixel is filled once: the fields below the
  // horizon, the sky above it, a deeper sky higher up.
  auto band = [&](const char* name, float from, float to, Color color) {
    engine::Node* n = back->AddUIChild(name);
    // Anchored along the bottom edge with the pivot at its own foot, a band spans the full width,
    // starts at `from` and ends at `to`, both counted up from the bottom.
    n->rect.anchorMin = {0, 0};
    n->rect.anchorMax = {1, 0};
    n->rect.pivot = {0.5f, 0};
    n->rect.sizeDelta = {0, to - from};
    n->localPosition = {0, from, 0};
    auto* img = n->AddComponent<engine::Image>();
    img->color = color;
    img->raycastTarget = false;
    return n;
  };
  // Splits the sky in half: at a height of 1280 the fields end near 1000 and the deeper sky starts
  // near 1140.
  const float skyFrom = h / 2 + horizon, highFrom = skyFrom + (h - skyFrom) / 2;
  band("Field", 0, skyFrom, kField);
  engine::Node* sky = band("Sky", skyFrom, highFrom, kSky);
  band("High", highFrom, h, kSkyHigh);
  for (int i = 0; i < 3; ++i) {
    // The clouds hang from the sky band, so they move with the horizon. The remainder sets every
    // second one 25 lower.
    engine::Image* cloud = Panel(sky, "Cloud" + std::to_string(i), {-220.0f + 230.0f * i, 20.0f - 25.0f * (i % 2)},
                                 {150, 46}, Color{1, 1, 1, 0.85f});
    cloud->raycastTarget = false;
  }
}

void BuildGamePanel(engine::Node* canvas, mainplayer* player, float top) {
  engine::Node* panel = FullScreen(canvas, "GamePanel");
  player->GamePanel = panel;
  // Centred 80 below the edge and 130 high, the bar keeps 15 clear above it.
  engine::Image* bar = Panel(panel, "TopBar", {0, top - 80}, {680, 130}, Palette::kPill);
  engine::Node* b = bar->node();
  Picture(b, "ValueIcon", "ui/star", {-150, 30}, {54, 54});
  player->nowvaluetext = Label(b, "nowvaluetext", "0", {20, 30}, {260, 56}, 44, Palette::kWhite);
  // The value label's own node, so the target stays right if the label is moved.
  player->TargetTransform = player->nowvaluetext->node();
  player->textGold = Label(b, "textGold", LocalText("small_game_label_9"), {-255, -28}, {130, 40}, 26, Palette::kGold,
                           engine::Text::Align::MiddleRight);
  player->progress = Bar(b, "progress", {70, -28}, {500, 36}, Palette::kGold);
  player->progresstext = Label(b, "progresstext", "0/0", {70, -28}, {480, 32}, 24);
  engine::Image* counter = Panel(panel, "Counter", {250, top - 190}, {180, 70}, Palette::kPill);
  Picture(counter->node(), "Loop", "ui/ring", {-55, 0}, {50, 50});
  player->txt = Label(counter->node(), "txt", "0/0", {25, 0}, {110, 56}, 34);
  player->disttext = Label(panel, "disttext", "", {0, 0}, {240, 50}, 34, Palette::kWhite);
  player->disttext->node()->SetActive(false);
  // Made after the bars and counters so that it lies over them.
  player->popLayer = panel->AddUIChild("Pops");
  // The panel is built in full and then hidden, so that the rider's fields already point at real
  // labels while it is out of sight.
  panel->SetActive(false);
}

void BuildStartPanel(engine::Node* canvas, taptooostart* start, float top) {
  engine::Node* panel = FullScreen(canvas, "startpanel");
  start->startpanel = panel;
  // The tap anywhere that starts the run lies under the upgrade cards.
  engine::Node* tap = FullScreen(panel, "taptooostart");
  // Fully transparent: the image is there to give the button the whole screen as its area for
  // taps.
  tap->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0};
  tap->AddComponent<engine::Button>()->AddListener([start] { start->tt(); });

  engine::Image* head = Panel(panel, "LevelBoard", {0, top - 340}, {520, 170}, Palette::kPill);
  start->Level = Label(head->node(), "Level", "", {0, 34}, {480, 70}, 56, Palette::kGold);
  start->Level_Target = Label(head->node(), "Level_Target", "", {0, -40}, {480, 50}, 34);

  engine::Node* play = Box(panel, "Play", {0, -70}, {560, 90});
  Label(play, "TextPlay", LocalText("small_game_label_16"), {0, 0}, {560, 90}, 54, Palette::kWhite)->outlineColor =
      Color::Rgb(120, 50, 20, 0.95f);
  play->AddComponent<engine::Animator>()->Play("pulse");
  Picture(panel, "Hand", "ui/hand", {150, -150}, {90, 90})->node()->AddComponent<engine::Animator>()->Play("tip");

  // One row for each upgrade card. `figure` is the address of a field in the start controls, which
  // lets one loop create the label and store it in the right place.
  struct Card {
    const char* button;
    const char* title;
    const char* icon;
    engine::Text** figure;
    std::function<void()> press;
  };
  const Card cards[3] = {
      {"Size", "small_game_label_17", "ui/ring", &start->AnimalSize, [start] { start->SizeofAnimals(); }},
      {"LengthofRope", "small_game_label_18", "ui/path", &start->Length, [start] { start->LengthofRope(); }},
      {"Multiple", "small_game_label_19", "ui/star", &start->Text_multiple, [start] { start->Multiple(); }},
  };
  for (int i = 0; i < 3; ++i) {
    const Card& c = cards[i];
    // Centres at -232, 0 and 232 with cards 216 wide leave gaps of 16.
    const float x = -232.0f + 232.0f * i;
    engine::Image* card = Panel(panel, std::string("Card") + c.button, {x, -330}, {216, 260}, kCard, true);
    card->outlineColor = Color::Rgb(200, 150, 90);
    card->outlineWidth = 4;
    Label(card->node(), "TextProperty" + std::to_string(i + 1), LocalText(c.title), {0, 98}, {196, 44}, 28, kInk);
    Picture(card->node(), "Icon", c.icon, {0, 30}, {76, 76});
    *c.figure = Label(card->node(), std::string("Figure") + c.button, "", {0, -36}, {196, 44}, 32, kInk);
    engine::Button* b = MakeButton(card->node(), c.button, "ui/button_green", {0, -94}, {180, 62}, c.press);
    Picture(b->node(), "Ad", "ui/ad", {-44, 0}, {44, 44});
    Label(b->node(), "Free", "+", {24, 0}, {80, 50}, 40);
    // Only this button is kept in a field, and it is known by its index, so the size card must
    // stay first in the table.
    if (i == 0) start->Size = b;
  }
  start->Tips = Label(panel, "Tips", "", {0, -540}, {660, 70}, 26, Palette::kWhite);

  // Hangs from the canvas and not from the start panel, so that it can still show once that panel
  // is hidden.
  start->nowtime = Label(canvas, "nowtime", "", {0, 120}, {300, 220}, 180, Palette::kGold);
  start->nowtime->node()->SetActive(false);
}

void BuildGuide(engine::Node* canvas, taptooostart* start) {
  engine::Node* guide = FullScreen(canvas, "Guidepanel");
  guide->AddComponent<engine::Image>()->color = Palette::kDim;
  start->Guidepanel = guide;
  // One page of the guide; `y` is the height of its bubble, and the speaker and the hand are
  // placed relative to it.
  struct Npc {
    const char* name;
    const char* key;
    const char* sprite;
    float y;
    std::function<void()> press;
  };
  const Npc npcs[2] = {
      {"npc1", "small_game_label_3", "ui/npc_man", 60, [start] { start->clicknpc1(); }},
      {"npc2", "small_game_label_4", "ui/npc_man", 60, [start] { start->clicknpc2(); }},
  };
  for (int i = 0; i < 2; ++i) {
    const Npc& n = npcs[i];
    engine::Node* box = FullScreen(guide, n.name);
    (i == 0 ? start->npc1 : start->npc2) = box;
    // As on the start panel, an invisible image makes the whole page one button, so a tap anywhere
    // counts.
    box->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0};
    box->AddComponent<engine::Button>()->AddListener(n.press);
    // With y = 60 the speaker's centre is at -200, below the bubble, whose lower edge is at -65.
    Picture(box, "Speaker", n.sprite, {-200, n.y - 260}, {260, 260});
    engine::Image* bubble = Panel(box, "Bubble", {40, n.y}, {620, 250}, kCard);
    bubble->outlineColor = Color::Rgb(200, 150, 90);
    bubble->outlineWidth = 4;
    Label(bubble->node(), std::string(n.name) + "_text", LocalText(n.key), {0, -18}, {570, 170}, 32, kInk);
    engine::Image* tag = Panel(bubble->node(), "NameTag", {-170, 118}, {240, 56}, Color::Rgb(235, 130, 60));
    Label(tag->node(), "TextNpcName" + std::to_string(i + 1), LocalText("npc_man"), {0, 0}, {220, 48}, 28);
    Picture(box, "Hand", "ui/hand", {250, n.y - 150}, {80, 80})->node()->AddComponent<engine::Animator>()->Play("tip");
  }
  // Hides both pages at once; neither is switched off by itself here.
  guide->SetActive(false);
}

void BuildResult(engine::Node* canvas, taptooostart* start, mainplayer* player) {
  engine::Node* panel = FullScreen(canvas, "levelcompletepanel");
  panel->AddComponent<engine::Image>()->color = Palette::kDim;
  player->levelcompletepanel = panel;
  engine::Node* frame = Box(panel, "Panel", {0, -30}, {640, 720});
  auto* bg = frame->AddComponent<engine::Image>();
  bg->sprite = "ui/window";
  bg->type = engine::Image::Type::Sliced;
  // Lets the window fill the full 640 by 720 whatever the picture's own shape; slicing keeps its
  // borders from being stretched.
  bg->preserveAspect = false;
  engine::Image* ribbon = Panel(frame, "TitleBar", {0, 350}, {520, 80}, Color::Rgb(235, 130, 60));
  player->current_level = Label(ribbon->node(), "current_level", "", {0, 0}, {480, 66}, 40);
  player->windes = Label(frame, "windes", "", {0, 250}, {560, 110}, 38, kInk);

  // Shares its place with the value box below, so the two are meant to show one at a time. Both
  // are left switched on here, and the rider holds a pointer to each.
  engine::Node* reward = Box(frame, "reward", {0, 110}, {400, 140});
  Picture(reward, "Diamond", "ui/diamond", {-70, 0}, {120, 120});
  player->rewardnum = Label(reward, "rewardnum", "", {80, 0}, {200, 100}, 64, Palette::kDiamond);
  player->reward = reward;
  engine::Node* value = Box(frame, "value", {0, 110}, {500, 140});
  Picture(value, "Coin", "ui/star", {-150, 0}, {90, 90});
  player->valueText = Label(value, "valueText", "", {40, 0}, {300, 90}, 56, Palette::kGold);
  player->valueBox = value;

  // Gives back the node and not the button, because the fields it fills are nodes, ready to be
  // shown or hidden.
  auto button = [&](const char* name, const char* sprite, glm::vec2 pos, const char* key, std::function<void()> fn,
                    bool ad) {
    return TextButton(frame, name, sprite, pos, {440, 100}, key, std::move(fn), ad)->node();
  };
  // The buttons have two places between them: three_btn, next_btn and again_btn at -20,
  // collect_btn and return_btn at -190. No more than one for each place can be on at a time
  // without covering another.
  player->three_btn = button(
      "three_btn", "ui/button_green", {0, -20}, "small_game_label_23", [start] { start->threebutton(); }, true);
  player->collect_btn = button(
      "collect_btn", "ui/button_yellow", {0, -190}, "small_game_label_22", [start] { start->collectbutton(); }, false);
  player->next_btn = button(
      "next_btn", "ui/button_green", {0, -20}, "small_game_label_24", [start] { start->NextLevel(); }, false);
  player->again_btn = button(
      "again_btn", "ui/button_green", {0, -20}, "small_game_label_26", [start] { start->againbutton(); }, true);
  player->return_btn = button(
      "return_btn", "ui/button_blue", {0, -190}, "small_game_label_25", [start] { start->returnbutton(); }, false);
  // Fits between the two places: the upper button ends at -70, the lower begins at -140, and this
  // line fills -120 to -70. The field `again` is this text, `again_btn` the button.
  player->again = Label(frame, "again", LocalText("small_game_label_30"), {0, -95}, {560, 50}, 28, kInk)->node();
  // The start controls get the same nodes, not copies, so either component's showing or hiding is
  // seen by the other. The again button stays with the rider alone.
  start->collect_btn = player->collect_btn;
  start->three_btn = player->three_btn;
  start->next_btn = player->next_btn;
  start->return_btn = player->return_btn;
  // Hangs from the panel and not from the window, whose lower edge is at -390, and so sits on the
  // dimmed ground beneath it.
  start->ResultTips = Label(panel, "ResultTips", "", {0, -480}, {660, 80}, 26);

  engine::Node* fx = panel->AddUIChild("finishparticleeffect");
  fx->localPosition = {0, 200, 0};
  fx->rect.sizeDelta = {600, 600};
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  ps->color = Palette::kGold;
  ps->count = 30;
  player->finishparticleeffect = ps;
  panel->SetActive(false);
}

void BuildOverlay(engine::Scene& scene, CowCanvasManager* canvas, float top) {
  engine::Node* over = hud::CanvasLayer(scene, "CowCanvas", 50);
  // Mirrors the catch counter of the game panel: same height and size, at x = -250 instead of 250.
  engine::Image* pill = Panel(over, "Diamonds", {-250, top - 190}, {180, 70}, Palette::kPill);
  engine::Image* gem = Picture(pill->node(), "diamondImg", "ui/diamond", {-55, 0}, {50, 50});
  canvas->diamondanimation = gem->node()->AddComponent<engine::Animator>();
  canvas->diamondText = Label(pill->node(), "diamondtext", "0", {25, 0}, {110, 56}, 34, Palette::kDiamond);
  canvas->diamondText->node()->AddComponent<FlickerCounter>();

  engine::Image* prompt = Panel(over, "prompt", {0, 130}, {560, 80}, Palette::kPill);
  // Must remain the pill's first child, since that is where the manager looks for the prompt's
  // text.
  Label(prompt->node(), "PromptText", "", {0, 0}, {530, 66}, 36, Palette::kGold);
  prompt->node()->SetActive(false);
  canvas->Prompt = prompt->node();

  engine::Image* warning = Panel(over, "Warning", {0, 0}, {600, 90}, Palette::kWarning);
  // The same rule holds here: a child put before this label would take its place as the warning's
  // text.
  Label(warning->node(), "WarningText", "", {0, 0}, {570, 76}, 32);
  warning->node()->SetActive(false);
  canvas->Warning = warning->node();

  // Made last in the layer, so that while an ad loads it covers the diamonds, the prompt and the
  // warning.
  engine::Node* loading = FullScreen(over, "Loading");
  loading->AddComponent<engine::Image>()->color = Palette::kDim;
  // The dim image catches the taps, which keeps the buttons beneath from being pressed during the
  // wait.
  loading->GetComponent<engine::Image>()->raycastTarget = true;
  Picture(loading, "Spinner", "ui/spinner", {0, 0}, {120, 120})->node()->AddComponent<engine::Animator>()->Play("spin");
  loading->SetActive(false);
  canvas->Loading = loading;
  // The layer itself, not the prompt, so that a spark does not vanish when the prompt is hidden.
  canvas->EffectLayer = over;
}

}  // namespace

void BuildRunnerScene(engine::Scene& scene) {
  BuildBackdrop(scene);
  // Must run before the panels, which write into the rider it creates.
  const Scenery world = BuildWorld(scene);
  const float top = engine::CanvasHeight() / 2;

  engine::Node* ui = hud::CanvasLayer(scene, "RunnerCanvas", 0);
  // The start controls and the canvas manager live on roots of their own, so hiding a panel does
  // not switch them off with it.
  engine::Node* controls = scene.AddRoot("taptooostart_controls");
  auto* start = controls->AddComponent<taptooostart>();
  engine::Node* overlayHost = scene.AddRoot("CowCanvasManager");
  auto* canvas = overlayHost->AddComponent<CowCanvasManager>();

  // The order sets what covers what on this canvas: the result lies over the game and start
  // panels, and the guide over all three.
  BuildGamePanel(ui, world.player, top);
  BuildStartPanel(ui, start, top);
  BuildResult(ui, start, world.player);
  BuildGuide(ui, start);
  BuildOverlay(scene, canvas, top);

  start->gameManager = world.gm;
  start->player = world.player;
  start->spawner = world.spawner;
  start->canvas = canvas;
  // The rider knows the start controls only through this callback, set here because the two are
  // built by different functions.
  world.player->onResult = [start] { start->StartTips(); };
  world.player->canvas = canvas;
  // Needs BuildStartPanel to have run; before it the field has no panel to copy.
  world.player->startpanel = start->startpanel;
}

}  // namespace game::runner
