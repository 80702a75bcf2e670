/*
 * Builds the diamond store window in code and fills it with one card for each row of the gem
 * table. Build registers the card prefab and lays out the frame, keeping pointers to the hint, the
 * card panel and the discount panel; Start then positions those and has FillList create the cards,
 * so the registration must already have happened. OnShown records whether another window lies
 * beneath, and the close handler uses that to decide what happens to the HUD's left coin text.
 */
#include "game/windows/CarDiamondStoreView.h"

#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/windows/CarDiamondItemView.h"
#include "game/windows/GemShopView.h"

namespace game {

namespace {
using namespace hud;
// FillList takes the column offset from this width, but its row step of 235 is written out there,
// so a new height needs a new step too.
constexpr glm::vec2 kItemSize{250, 230};

// The builder stores each child widget in the item component's fields. FillList looks up the
// button by the name "BuyDiamond", so the two must agree.
void RegisterItemPrefab() {
  engine::Resources::RegisterPrefab("Prefabs/UI/DiamondItem", [](engine::Node& root) {
    root.rect.sizeDelta = kItemSize;
    auto* item = root.AddComponent<CarDiamondItemView>();
    engine::Image* card = Panel(&root, "DiamondCard", {0, 0}, kItemSize, engine::Color::Rgb(255, 246, 225));
    card->cornerRadius = 22;
    item->Icon = Picture(&root, "Icon", "ui/diamond", {0, 40}, {90, 80});
    item->DiamondValueText = Label(&root, "DiamondValueText", "0", {0, -22}, {220, 40}, 32, Palette::kDiamond);
    engine::Button* buy = MakeButton(&root, "BuyDiamond", "ui/button_green", {0, -78}, {190, 60}, [item]() { item->BuyDiamond(); });
    item->PriceText = Label(buy->node(), "PriceText", "", {0, 0}, {180, 50}, 28);
    engine::Image* bonus = Panel(&root, "Bonus", {-82, 92}, {86, 40}, engine::Color::Rgb(230, 80, 70));
    bonus->cornerRadius = 18;
    item->Bonus = bonus->node();
    item->BonusText = Label(bonus->node(), "BonusText", "", {0, 0}, {80, 34}, 22);
    engine::Image* hot = Panel(&root, "Hot", {82, 92}, {76, 40}, engine::Color::Rgb(250, 170, 40));
    hot->cornerRadius = 18;
    Label(hot->node(), "HotText", LocalText("DiamondHot"), {0, 0}, {70, 34}, 22);
    item->Hot = hot->node();
  });
}
}  // namespace

engine::Node* CarDiamondStoreView::Build(engine::Node* layer) {
  RegisterItemPrefab();
  engine::Node* win = layer->AddUIChild("CarDiamondStoreView");
  auto* view = win->AddComponent<CarDiamondStoreView>();
  engine::Node* frame = WindowFrame(win, LocalText("DiamondStoreTitle"), {620, 900}, nullptr, [view]() { view->CloseBtnCallBack(); });
  // Renamed so that this close button can be told apart by name; WindowFrame must have made a
  // child called "BtnClose", as the result is used directly.
  frame->Find("BtnClose")->SetName("DiamondStoreClose");
  view->Title = Label(frame, "StoreHint", LocalText("DiamondStoreHint"), {0, 350}, {560, 40}, 24, Palette::kInk)->node();
  view->Panel = Box(frame, "DiamondPanel", {0, 7}, {540, 720});

  // The discount panel; hidden while no offer runs.
  engine::Image* discount = hud::Panel(frame, "Discount", {0, 250}, {540, 150}, engine::Color::Rgb(255, 225, 160));
  discount->cornerRadius = 20;
  auto* gem = discount->node()->AddComponent<GemShopView>();
  gem->discountValue = Label(discount->node(), "discountValue", "", {-170, 40}, {180, 40}, 26, Palette::kInk);
  gem->discountDiamondValue = Label(discount->node(), "discountDiamondValue", "", {0, 40}, {180, 40}, 26, Palette::kInk);
  gem->discountTimeValue = Label(discount->node(), "discountTimeValue", "", {170, 40}, {180, 40}, 22, Palette::kInk);
  gem->primePrice = Label(discount->node(), "primePrice", "", {-120, -20}, {200, 40}, 24, Palette::kInk);
  gem->discountPrice = Label(discount->node(), "discountPrice", "", {120, -20}, {200, 40}, 28, Palette::kWarning);
  gem->discountLeftTime = Label(discount->node(), "discountLeftTime", "", {0, -56}, {300, 30}, 22, Palette::kInk);
  view->Discount = discount->node();
  win->SetActive(false);
  return win;
}

void CarDiamondStoreView::Start() {
  isDiscount = false;
  FillList();
  if (Title) Title->localPosition = {0, isDiscount ? 68.0f : 350.0f, 0};
  if (Panel) Panel->localPosition = {0, isDiscount ? -200.0f : 7.0f, 0};
  if (Discount) {
    Discount->SetActive(isDiscount);
    if (isDiscount)
      if (auto* gem = Discount->GetComponent<GemShopView>()) gem->InitDiscount();
  }
}

// Appends to items without clearing it, so it is meant to run once per window. Cards sit in two
// columns: for i = 3 the card goes right, at x = 125 + 10 = 135, and one row down, at y = 205 -
// 235 = -30.
void CarDiamondStoreView::FillList() {
  DataManager::InitGemInfo();
  const auto& rows = GameTables::Get().GemConfigList;
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::Node* n = engine::Resources::Instantiate("Prefabs/UI/DiamondItem", Panel, true);
    if (!n) return;
    n->SetName("DiamondItem" + std::to_string(i));
    // The button is found by its prefab name first and then numbered, so pack 2 ends up with
    // "BuyDiamond2".
    if (engine::Node* buy = n->Find("BuyDiamond")) buy->SetName("BuyDiamond" + std::to_string(i));
    // Two packs a row, top to bottom.
    n->localPosition = {(i % 2 == 0 ? -1.0f : 1.0f) * (kItemSize.x / 2 + 10), 205.0f - static_cast<float>(i / 2) * 235.0f, 0};
    auto* item = n->GetComponent<CarDiamondItemView>();
    item->Init(rows[i], false);
    if (item->Icon) {
      // A row beyond the end of Diamonds falls back to the plain diamond picture.
      item->Icon->sprite = i < Diamonds.size() ? Diamonds[i] : "ui/diamond";
      // Bigger packs, bigger pictures.
      const float s = 60.0f + 8.0f * static_cast<float>(i);
      // The first pack gets 67.2 by 60 and the sixth, with s = 100, gets 112 by 100.
      item->Icon->node()->SetSize({s * 1.12f, s});
    }
    items.push_back(item);
  }
}

void CarDiamondStoreView::OnShown() { isSecondView = overAnother(); }

void CarDiamondStoreView::CloseBtnCallBack() {
  // Opened on its own, the store hides the left coin text; over another window it leaves the text
  // alone, unless the offline window is active, which hides it in either case.
  MainHud* hud = MainHud::Instance();
  if (!isSecondView && hud && hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  if (hud && hud->offlineView && hud->offlineView->activeSelf() && hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  Close();
}

}  // namespace game
