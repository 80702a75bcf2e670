/*
 * Builds three ways into other windows: the membership button, the diamond counter's plus and the
 * quest button, each opening its window by name through the WindowRegistry. Widgets that change
 * later are handed to the CanvasManager as pointers. Whether the quest button shows is left to a
 * ShowFromLevel component on the node that holds it.
 */
#include "game/flow/hud/HudMemberButtons.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/HudStyle.h"
#include "game/flow/hud/ShowFromLevel.h"
#include "game/presentation/LocalText.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
using namespace hud;

void Open(const char* window) {
  if (WindowRegistry* r = WindowRegistry::Instance()) r->Open(window);
}

// A red dot on a button's corner.
engine::Node* Marker(engine::Node* button, const std::string& name) {
  engine::Image* dot = Panel(button, name, {38, 38}, {26, 26}, engine::Color::Rgb(235, 50, 50));
  // Half of the 26-unit side turns the square into a circle.
  dot->cornerRadius = 13;
  dot->node()->SetActive(false);
  return dot->node();
}
}  // namespace

void BuildMemberButtons(engine::Node* root, CanvasManager& cm) {
  engine::Text* vipCaption = nullptr;
  IconButton(root, "vipBtn", "ui/vip", LocalText("vip_title"), {300, 200}, []() { Open("MemberLayerView"); }, &vipCaption);
  cm.TextVip = vipCaption;

  // The diamond counter's "+" opens the store.
  engine::Button* add = MakeButton(root, "diamondAddBtn", "ui/button_green", {250, 612}, {34, 34}, []() { Open("CarDiamondStoreView"); });
  Label(add->node(), "diamondAddText", "+", {0, 2}, {32, 32}, 28);

  // Quests open at animal level 8.
  engine::Node* holder = Box(root, "QuestsHolder", {-300, 200}, {96, 96});
  // ShowFromLevel switches its node's first child, so questsBtn has to stay the first thing added
  // to this holder.
  holder->AddComponent<ShowFromLevel>()->level = 8;
  engine::Button* quests = IconButton(holder, "questsBtn", "ui/quest", LocalText("QuestButton"), {0, 0}, []() { Open("CarQuestsView"); });
  engine::Image* glow = Picture(quests->node(), "newTipObj", "ui/glow", {0, 0}, {150, 150});
  glow->color = engine::Color::Rgb(255, 230, 120, 0.8f);
  glow->node()->SetAsFirstSibling();
  glow->node()->SetActive(false);
  cm.newTipObj = glow->node();
  cm.questsNewObj = Marker(quests->node(), "questsNewObj");
}

}  // namespace game
