#include "game/flow/hud/HudWindowButtons.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
using namespace hud;

std::function<void()> Opens(const std::string& window) {
  return [window]() {
    // A button under an open window does not stack a second one on it.
    if (WindowFlags::isUILayer) return;
    if (WindowRegistry* r = WindowRegistry::Instance()) r->Open(window);
  };
}
}  // namespace

void BuildHudWindowButtons(engine::Node* root) {
  IconButton(root, "BtnProfile", "ui/profile", LocalText("ProfileTitle"), {300, 80}, Opens("UserInfoView"));
  IconButton(root, "BtnRank", "ui/rank", LocalText("RankTitle"), {300, -40}, Opens("RankView"));
  IconButton(root, "BtnMore", "ui/stars", LocalText("MoreTitle"), {-300, -40}, Opens("MoreLayerView"));
  // The exchange opens from the path-coin counter's plus.
  engine::Button* plus = MakeButton(root, "BtnExchange", "ui/button_green", {250, 558}, {34, 34}, []() {
    if (WindowRegistry* r = WindowRegistry::Instance()) r->Open("ExchangeView");
  });
  Label(plus->node(), "PlusText", "+", {0, 2}, {32, 32}, 28);
}

}  // namespace game
