/*
 * Builds the time-warp window in code, with one row for each entry of kOffers and a BoostsItemView
 * on each row. The hours, the price and the label pointers are handed to that item here, while the
 * labels get placeholders that its OnEnable replaces. Each buy button leads to GetCoins of its own
 * row's item.
 */
#include "game/windows/BoostShopView.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/windows/BoostsItemView.h"

namespace game {

namespace {
using namespace hud;

struct Offer {
  int hours;
  double diamonds;
};
// Longer warps cost less per hour.
constexpr Offer kOffers[] = {{4, 30}, {24, 150}, {72, 400}};
}  // namespace

engine::Node* BoostShopView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild(kName);
  auto* view = win->AddComponent<BoostShopView>();
  engine::Node* panel = WindowFrame(win, LocalText("BoostShopTitle"), {640, 820}, nullptr, [view]() { view->Close(); });
  float y = 215;
  int i = 0;
  for (const Offer& o : kOffers) {
    const std::string n = std::to_string(i);
    engine::Image* row = Panel(panel, "Offer" + n, {0, y}, {580, 200}, engine::Color::Rgb(255, 244, 220));
    row->cornerRadius = 22;
    auto* item = row->node()->AddComponent<BoostsItemView>();
    item->time = o.hours;
    item->diamond = o.diamonds;
    // The row number also picks the icon, so a fourth offer would need a fourth entry in
    // TimeKeepers.
    Picture(row->node(), "Icon", item->TimeKeepers[i], {-220, 10}, {100, 100});
    item->TitleText = Label(row->node(), "TitleText" + n, "", {-30, 62}, {300, 44}, 28, Palette::kInk);
    Picture(row->node(), "CoinIcon", "ui/coin", {-145, 5}, {44, 44});
    item->GetText = Label(row->node(), "GetText" + n, "0", {-30, 5}, {200, 50}, 34, Palette::kGold);
    item->DescriptionTexts = Label(row->node(), "DescriptionTexts" + n, "", {-30, -55}, {300, 40}, 20, Palette::kInk);
    engine::Button* buy = MakeButton(row->node(), "BtnBuy" + n, "ui/button_blue", {195, 0}, {160, 84},
                                     [item]() { item->GetCoins(); });
    Picture(buy->node(), "Icon", "ui/diamond", {-45, 0}, {44, 44});
    item->DiamondNeedText = Label(buy->node(), "DiamondNeedText" + n, "0", {18, 0}, {100, 50}, 28);
    // Rows are 200 high and step down by 225, which leaves gaps of 25: their centres lie at 215,
    // -10 and -235.
    y -= 225;
    ++i;
  }
  win->SetActive(false);
  return win;
}

}  // namespace game
