/*
 * Builds the node tree of the level-up window in code and hands its parts to a LevelUpView through
 * that view's public fields. The small helpers place a node under a parent and add its component;
 * positions are relative to that parent. Texts that depend on the level stay empty here until
 * InitView fills them, and the buttons get their listeners in LevelUpView::Start.
 */
#include "game/flow/levels/LevelUpViewBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/levels/LevelUpView.h"
#include "game/presentation/LocalText.h"

namespace game {

namespace {

constexpr int kWindowOrder = 60;
// Shared by the bar, its fill and the marker positions, so that they stay in line when the width
// changes.
constexpr float kTrackWidth = 480;

engine::Node* Place(engine::Node* n, glm::vec2 pos, glm::vec2 size) {
  n->localPosition = {pos.x, pos.y, 0};
  n->rect.sizeDelta = size;
  return n;
}

engine::Text* AddText(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, int fontSize,
                      engine::Color color = engine::Color::Rgb(70, 50, 30)) {
  auto* t = Place(parent->AddUIChild(name), pos, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->bestFit = true;
  return t;
}

// Takes no touches, so an icon laid over a button does not keep them from it.
engine::Image* AddImage(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, const std::string& sprite) {
  auto* img = Place(parent->AddUIChild(name), pos, size)->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

// The caption's node is named name + "Text", and BuildLevelUpView finds the ad button's caption by
// that name. A 250 by 96 button leaves 234 by 84 for the caption.
engine::Node* AddButton(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, const std::string& sprite,
                        const std::string& label) {
  engine::Node* b = Place(parent->AddUIChild(name), pos, size);
  b->AddComponent<engine::Image>()->sprite = sprite;
  b->AddComponent<engine::Button>();
  AddText(b, name + "Text", {0, 0}, size - glm::vec2(16, 12), 30, engine::Color::Rgb(255, 255, 255))->SetText(label);
  return b;
}

// A reward: its amount text with the icon to its left, so that hiding the text hides both.
engine::Text* AddReward(engine::Node* parent, const std::string& name, glm::vec2 pos, const std::string& sprite) {
  engine::Text* t = AddText(parent, name, pos, {150, 44}, 30);
  t->alignment = engine::Text::Align::MiddleLeft;
  // The text is 150 wide, so its left edge is at -75; the icon reaches from -147 to -83 and leaves
  // a gap of 8.
  AddImage(t->node(), name + "Icon", {-115, 0}, {64, 64}, sprite);
  return t;
}

// An amount to the right of its icon, starting where the coin and diamond amounts start.
void AddAmount(engine::Node* icon, const std::string& name, const std::string& text) {
  // The left edge lies 85 - 45 = 40 from the icon's centre. For the block icon at -200 that is
  // -160, the same as the coin amount's -85 - 75.
  engine::Text* t = AddText(icon, name, {85, 0}, {90, 40}, 30);
  t->alignment = engine::Text::Align::MiddleLeft;
  t->SetText(text);
}

}  // namespace

void BuildLevelUpView(engine::Scene& scene) {
  engine::Node* root = hud::CanvasLayer(scene, "LevelUpCanvas", kWindowOrder);
  // Sits on root, not on the window, because its Update has to open a queued level-up while the
  // window is closed.
  auto* view = root->AddComponent<LevelUpView>();

  engine::Node* window = root->AddUIChild("LevelUpView");
  window->tag = "Window";
  // Anchors at opposite corners with no extra size stretch the window over its whole parent.
  window->rect.anchorMin = {0, 0};
  window->rect.anchorMax = {1, 1};
  window->rect.sizeDelta = {0, 0};
  window->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};  // the shade catches touches on the board
  // Nothing here closes the window; LevelUpView::Awake does, and it needs this field set by the
  // time it runs.
  view->window = window;

  // The bottom edge is at 20 - 380 = -360 and the speech box below starts at -432 + 56 = -376,
  // which leaves 16 between them.
  engine::Node* panel = Place(window->AddUIChild("LevelUpPanel"), {0, 20}, {600, 760});
  panel->AddComponent<engine::Image>()->sprite = "ui/window";

  // The guide's speech box sits under the panel, clear of the HUD counters at the top.
  engine::Node* box = Place(window->AddUIChild("LevelUpDialogBox"), {0, -432}, {600, 112});
  auto* boxImg = box->AddComponent<engine::Image>();
  boxImg->sprite = "ui/panel";
  boxImg->type = engine::Image::Type::Sliced;
  boxImg->shape = engine::Image::Shape::RoundRect;
  boxImg->color = engine::Color::Rgb(255, 250, 236);
  boxImg->raycastTarget = false;
  view->dialogName = AddText(box, "LevelUpDialogName", {0, 32}, {560, 34}, 24, engine::Color::Rgb(200, 110, 30));
  view->dialogName->alignment = engine::Text::Align::MiddleLeft;
  view->dialogText = AddText(box, "LevelUpDialog", {0, -14}, {560, 56}, 26);
  view->dialogText->alignment = engine::Text::Align::MiddleLeft;
  view->dialogBox = box;
  box->SetActive(false);
  view->DialogConfigs = {{"levelup_dialog_1", NpcType::Woman, NpcAction::Salute},
                         {"levelup_dialog_2", NpcType::Man, NpcAction::Speak},
                         {"levelup_dialog_3", NpcType::Doctor, NpcAction::Salute}};

  AddText(panel, "LevelUpHeader", {0, 320}, {520, 60}, 40)->SetText(LocalText("levelup_header"));
  view->lvText = AddText(panel, "lvText", {0, 235}, {200, 100}, 80, engine::Color::Rgb(240, 150, 30));
  view->TextTitle = AddText(panel, "TextTitle", {0, 165}, {520, 50}, 32);

  // The ten-level track with its five markers.
  AddImage(panel, "LevelTrack", {0, 105}, {kTrackWidth, 22}, "ui/bar_bg");
  engine::Image* fill = AddImage(panel, "progress", {0, 105}, {kTrackWidth, 22}, "ui/bar_fill");
  fill->color = engine::Color::Rgb(120, 200, 90);
  // InitView moves the bar through fillAmount, which needs the Filled type.
  fill->type = engine::Image::Type::Filled;
  view->progress = fill;
  // Offsets 1, 5 and 10 land at x = -192, 0 and 240. InitView pairs lvReward with rlv by index, so
  // the order must stay the same.
  for (size_t i = 0; i < LevelUpView::rlv.size(); ++i) {
    const float x = -kTrackWidth / 2 + kTrackWidth * static_cast<float>(LevelUpView::rlv[i]) / 10.0f;
    view->lvReward.push_back(AddText(panel, "lvReward" + std::to_string(i), {x, 70}, {90, 34}, 22));
  }

  // Two rows of icon-then-amount, the icons in two columns.
  view->TextGold = AddReward(panel, "TextGold", {-85, -40}, "ui/coin");
  view->TextDiamond = AddReward(panel, "TextDiamond", {155, -40}, "ui/diamond");
  engine::Node* block = AddImage(panel, "reawrdBlock", {-200, -120}, {64, 64}, "ui/block_new")->node();
  AddAmount(block, "reawrdBlockText", "+1");
  // The icon is the parent here, so hiding it hides its "+1" as well.
  view->reawrdBlock = block;
  engine::Node* path = AddImage(panel, "reawrdPath", {40, -120}, {64, 64}, "ui/path")->node();
  AddAmount(path, "reawrdPathText", "+1");
  view->reawrdPath = path;

  view->des11 = AddText(panel, "des11", {0, -178}, {540, 44}, 24);
  view->des11->node()->SetActive(false);
  view->TextCountdown = AddText(panel, "TextCountdown", {0, -222}, {300, 44}, 32, engine::Color::Rgb(200, 60, 40));
  view->TextCountdown->node()->SetActive(false);

  view->BtnAd = AddButton(panel, "BtnAd", {-140, -300}, {250, 96}, "ui/button_blue", LocalText("levelup_watch_ad"));
  // The video mark every ad button carries, the caption beside it.
  AddImage(view->BtnAd, "BtnAdVideo", {-88, 0}, {50, 50}, "ui/ad");
  if (engine::Node* caption = view->BtnAd->FindDeep("BtnAdText")) {
    // Makes room for the video mark, whose right edge is at -63: the caption now starts at 28 - 90
    // = -62.
    caption->localPosition.x = 28;
    caption->rect.sizeDelta = {180, 84};
  }
  // InitView moves this button to the middle when the ad button is hidden and back to 140
  // otherwise, so the two values must agree.
  view->BtnClaim = AddButton(panel, "BtnClaim", {140, -300}, {250, 96}, "ui/button_green", LocalText("levelup_claim"));
  engine::Node* close = Place(panel->AddUIChild("BtnClose"), {265, 345}, {72, 72});
  close->AddComponent<engine::Image>()->sprite = "ui/close";
  close->AddComponent<engine::Button>();
  view->BtnClose = close;
}

}  // namespace game
