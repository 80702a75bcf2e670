/*
 * Builds the challenge part of the HUD as a tree of nodes: a toggle button, a tray with three
 * mini-game buttons, and a curtain stretched over its parent. One ChallengeLauncher on the HUD
 * root receives the toggle, the tray and the curtain's image and animator, while the mini-game
 * buttons and their level texts go into CanvasManager's fields. A press on the toggle goes to the
 * launcher; a press on a mini-game button goes to CanvasManager. The level texts start empty and
 * are reached later through the pointers stored here.
 */
#include "game/flow/hud/HudChallengeButtons.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/ChallengeLauncher.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"

namespace game {

using namespace hud;

namespace {
// One challenge button: the game's icon, its name and its level under it.
engine::Node* ChallengeButton(engine::Node* tray, const char* name, const char* icon, const char* title, float x,
                              engine::Text** levelOut, std::function<void()> onClick) {
  engine::Button* b = MakeButton(tray, name, "ui/button_yellow", {x, 8}, {120, 124}, std::move(onClick));
  Picture(b->node(), "Icon", icon, {0, 16}, {72, 72});
  Label(b->node(), std::string(name) + "Caption", LocalText(title), {0, -38}, {120, 30}, 20);
  // The tag is a child of the tray, not of the button. It sits just under it: the button ends at 8
  // - 62 = -54 and the tag spans -61 to -91, inside the tray's lower edge at -100.
  engine::Image* tag = Panel(tray, std::string(name) + "LevelTag", {x, -76}, {120, 30}, Palette::kPill);
  tag->cornerRadius = 15;
  *levelOut = Label(tag->node(), std::string(name) + "Level", "", {0, 0}, {116, 28}, 20, Palette::kGold);
  return b->node();
}
}  // namespace

void BuildChallengeButtons(engine::Node* hudRoot, engine::Node* curtainRoot, CanvasManager& cm) {
  // The launcher has to exist before the toggle, because the toggle's handler captures this
  // pointer.
  auto* launcher = hudRoot->AddComponent<ChallengeLauncher>();
  cm.challengeLauncher = launcher;

  // Left of the coin counter, where the top rows leave room.
  engine::Text* caption = nullptr;
  engine::Button* toggle = MakeButton(hudRoot, "ChallengeToggle", "ui/button_blue", {-262, 498}, {150, 66},
                                      [launcher]() { launcher->ToggleTray(); });
  Picture(toggle->node(), "Icon", "ui/challenge", {-46, 2}, {50, 50});
  caption = Label(toggle->node(), "TextChanglleBtn", LocalText("small_game_label_27"), {22, 0}, {96, 40}, 19);
  cm.TextChallengeBtn = caption;
  launcher->toggle = toggle->node();

  // The tray drops under it, over the top of the planet.
  engine::Image* tray = Panel(hudRoot, "ChallengePanel", {32, 330}, {410, 200}, engine::Color::Rgb(40, 30, 70, 0.9f), true);
  tray->cornerRadius = 28;
  launcher->tray = tray->node();
  // The handlers below copy this pointer, so the CanvasManager must outlive the buttons.
  CanvasManager* hud = &cm;
  // Steps of 132 for buttons 120 wide leave gaps of 12; the row spans -192 to 192 in a tray that
  // reaches 205 each way.
  cm.ChallengeBtn = ChallengeButton(tray->node(), "ChallengeBtn", "ui/runner", "ChallengeRunnerName", -132,
                                    &cm.ChallengeText, [hud]() { hud->OpenChallengeMode(); });
  cm.ChallengeMode2Btn = ChallengeButton(tray->node(), "ChallengeMode2Btn", "ui/chicken", "ChallengeChickenName", 0,
                                         &cm.ChallengeChickenText, [hud]() { hud->ChallengeChickenMode(); });
  cm.ChallengeMode3Btn = ChallengeButton(tray->node(), "ChallengeMode3Btn", "ui/capture", "ChallengeCaptureName", 132,
                                         &cm.CaptureAnimalText, [hud]() { hud->ChallengeCaptureAnimal(); });

  // The curtain into a mini-game, over everything.
  engine::Node* curtain = curtainRoot->AddUIChild("transitionAnim");
  // Anchors in opposite corners with no size delta make the curtain follow its parent's size.
  curtain->rect.anchorMin = {0, 0};
  curtain->rect.anchorMax = {1, 1};
  curtain->rect.sizeDelta = {0, 0};
  auto* dark = curtain->AddComponent<engine::Image>();
  dark->color = engine::Color::Rgb(12, 8, 24, 0);
  launcher->transitionAnim = curtain->AddComponent<engine::Animator>();
  launcher->curtain = dark;
  curtain->SetActive(false);
}

}  // namespace game
