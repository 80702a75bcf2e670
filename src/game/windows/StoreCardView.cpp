/*
 * Shows a card for the purchase that waits in the store and passes the player's answer back.
 * Update polls the pending product each frame: a new one opens the card and fills it, an empty one
 * hides it. The buttons only answer the store and never touch the card, so it closes the same way
 * whoever answered.
 */
#include "game/windows/StoreCardView.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LanguageSelector.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/StringExtensions.h"
#include "platform/PurchaseStore.h"

namespace game {

namespace {
using namespace hud;
constexpr int kCardOrder = 900;  // over the windows and messages, under the ad card
}  // namespace

void StoreCardView::Build(engine::Scene& scene) {
  engine::Node* root = hud::CanvasLayer(scene, "StoreCardCanvas", kCardOrder);
  // The component sits on the canvas root, not on the card, so that hiding the card does not
  // switch off the node that polls.
  auto* view = root->AddComponent<StoreCardView>();
  engine::Node* card = root->AddUIChild("StoreCard");
  // Anchors in opposite corners with no extra size stretch the card's dark backdrop over the whole
  // canvas.
  card->rect.anchorMin = {0, 0};
  card->rect.anchorMax = {1, 1};
  card->rect.sizeDelta = {0, 0};
  card->AddComponent<engine::Image>()->color = engine::Color::Rgb(10, 10, 30, 0.7f);
  engine::Image* sheet = Panel(card, "StoreSheet", {0, -300}, {640, 420}, engine::Color::Rgb(245, 245, 250), true);
  sheet->cornerRadius = 30;
  Label(sheet->node(), "StoreCardTitle", LocalText("PurchaseConfirm"), {0, 150}, {580, 50}, 30, Palette::kInk);
  view->product = Label(sheet->node(), "StoreCardProduct", "", {0, 80}, {580, 50}, 34, Palette::kInk);
  view->price = Label(sheet->node(), "StoreCardPrice", "", {0, 20}, {580, 50}, 34, engine::Color::Rgb(40, 120, 60));
  Label(sheet->node(), "StoreCardNote", LocalText("PurchaseStandIn"), {0, -40}, {580, 40}, 20, Palette::kInk);
  engine::Button* buy = MakeButton(sheet->node(), "StoreCardBuy", "ui/button_green", {140, -130}, {240, 90}, [view]() { view->Confirm(); });
  Label(buy->node(), "StoreCardBuyText", LocalText("PurchaseBuy"), {0, 0}, {220, 70}, 30);
  engine::Button* cancel =
      MakeButton(sheet->node(), "StoreCardCancel", "ui/button_grey", {-140, -130}, {240, 90}, [view]() { view->Cancel(); });
  Label(cancel->node(), "StoreCardCancelText", LocalText("PurchaseCancel"), {0, 0}, {220, 70}, 30);
  view->card = card;
  // Hidden to match the empty shown_, which Update takes as nothing to do.
  card->SetActive(false);
}

std::string StoreCardView::Title(const std::string& product) {
  const std::string pack = " Diamonds Pack";
  // "960 Diamonds Pack" has 17 characters and the ending 14, so "960" goes into the translated
  // title. The strict comparison leaves a bare ending without an amount to the last return, as it
  // is.
  if (product.size() > pack.size() && product.compare(product.size() - pack.size(), pack.size(), pack) == 0)
    return StringExtensions::Format(LocalText("PurchasePackTitle"), {product.substr(0, product.size() - pack.size())});
  if (product == "Gold Membership") return LocalText("vip_title");
  return product;
}

void StoreCardView::Update() {
  const std::string waiting = platform::PurchaseStore::Instance().pending();
  if (waiting == shown_) return;
  shown_ = waiting;
  if (!card) return;
  card->SetActive(!waiting.empty());
  if (waiting.empty()) return;
  // A product the store does not list still gets its title, with a blank price.
  const auto* p = platform::PurchaseStore::Instance().Find(waiting);
  if (product) product->SetText(Title(waiting));
  if (price) price->SetText(p ? (LanguageSelector::IsChinese() ? p->priceCn : p->price) : "");
}

void StoreCardView::Confirm() { platform::PurchaseStore::Instance().Respond(platform::PurchaseStore::Answer::Completed); }

void StoreCardView::Cancel() { platform::PurchaseStore::Instance().Respond(platform::PurchaseStore::Answer::Cancelled); }

}  // namespace game
