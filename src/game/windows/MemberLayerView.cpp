/*
 * Shows the membership offer, its price and the buttons to subscribe, restore and read the terms.
 * Build stacks two store buttons and the member badge in one place; Start picks the platform's
 * set, and Update compares the membership with what is visible, so a change shows up without this
 * window being told. Subscribing and restoring go to the purchase store while a waiting card
 * covers the wait. The first opening also shows a random greeting, which a routine hides after a
 * delay.
 */
#include "game/windows/MemberLayerView.h"

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LanguageSelector.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Membership.h"
#include "game/windows/CarDiamondItemView.h"
#include "game/windows/WaitingCard.h"
#include "platform/Browser.h"
#include "platform/PurchaseStore.h"

namespace game {

namespace {
using namespace hud;

// Wraps MakeButton with a centred caption, inset by 20 in width and 14 in height so the text stays
// off the button's edges.
engine::Button* CaptionButton(engine::Node* parent, const std::string& name, const std::string& sprite,
                              const std::string& caption, glm::vec2 pos, glm::vec2 size, std::function<void()> onClick) {
  engine::Button* b = MakeButton(parent, name, sprite, pos, size, std::move(onClick));
  Label(b->node(), name + "Caption", caption, {0, 0}, {size.x - 20, size.y - 14}, 28);
  return b;
}
}  // namespace

engine::Node* MemberLayerView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("MemberLayerView");
  auto* view = win->AddComponent<MemberLayerView>();
  engine::Node* panel = WindowFrame(win, LocalText("vip_title"), {620, 940}, nullptr, [view]() { view->Close(); });
  panel->Find("BtnClose")->SetName("MemberClose");
  engine::Image* rays = Picture(panel, "Rays", "ui/rays", {0, 300}, {300, 300});
  rays->color = engine::Color::Rgb(255, 220, 120, 0.7f);
  Picture(panel, "Crown", "ui/vip", {0, 300}, {170, 170});

  // What a member gets, one line each.
  engine::Node* content = Box(panel, "content", {0, 40}, {540, 320});
  const struct { const char* icon; const char* key; } benefits[] = {
      {"ui/block_new", "VipBenefitSlots"}, {"ui/speed", "VipBenefitSpeed"},
      {"ui/ad", "VipBenefitNoAds"},    {"ui/diamond", "VipBenefitDiamonds"}};
  // The rows sit at y 120, 40, -40 and -120; at 70 high that leaves a gap of 10 between them.
  for (int i = 0; i < 4; ++i) {
    engine::Image* row = Panel(content, "Benefit" + std::to_string(i), {0, 120 - i * 80.0f}, {540, 70},
                               engine::Color::Rgb(255, 240, 205));
    row->cornerRadius = 20;
    Picture(row->node(), "Icon", benefits[i].icon, {-230, 0}, {52, 52});
    Label(row->node(), "BenefitText" + std::to_string(i), LocalText(benefits[i].key), {30, 0}, {440, 60}, 24,
          Palette::kInk, engine::Text::Align::MiddleLeft);
  }
  view->content = content;

  view->priceText = Label(panel, "VipPriceText", "", {0, -165}, {560, 40}, 24, Palette::kInk);
  engine::Image* glow = Picture(panel, "effectBtn", "ui/glow", {0, -245}, {400, 150});
  glow->color = engine::Color::Rgb(255, 230, 120, 0.8f);
  view->effectBtn = glow->node();
  // Both store buttons share one place, size and handler, so only one may be active at a time; the
  // android flag decides which.
  view->appstoreBtn = CaptionButton(panel, "appstoreBtn", "ui/button_yellow", LocalText("VipSubscribe"), {0, -245},
                                    {320, 90}, [view]() { view->SubscribeGoldVip(); })->node();
  view->googleplayBtn = CaptionButton(panel, "googleplayBtn", "ui/button_yellow", LocalText("VipSubscribe"), {0, -245},
                                      {320, 90}, [view]() { view->SubscribeGoldVip(); })->node();
  // Takes the place of the store buttons, so Update must not leave it active together with them.
  engine::Image* member = Panel(panel, "vipMemberBtn", {0, -245}, {460, 90}, engine::Color::Rgb(250, 200, 70));
  member->cornerRadius = 40;
  Picture(member->node(), "Check", "ui/check", {-185, 0}, {50, 50});
  Label(member->node(), "vipMemberText", LocalText("VipActive"), {25, 0}, {380, 70}, 26);
  view->vipMemberBtn = member->node();
  view->restoreBtn = CaptionButton(panel, "restoreBtn", "ui/button_blue", LocalText("VipRestore"), {-140, -350},
                                   {220, 64}, [view]() { view->RestoreVip(); })->node();
  view->itemPrivatePolicy = CaptionButton(panel, "itemPrivatePolicy", "ui/button_grey", LocalText("VipPrivacy"),
                                          {140, -350}, {220, 64}, [view]() { view->OpenPrivacyPolicyURL(); })->node();
  Label(panel, "VipTerms", LocalText("VipTerms"), {0, -412}, {560, 40}, 18, Palette::kInk);

  // The addresses of the opened pages, for a device whose browser did not come up.
  engine::Image* policy = Panel(panel, "privacyPolicy", {0, -100}, {560, 150}, engine::Color::Rgb(60, 45, 80, 0.95f), true);
  policy->cornerRadius = 20;
  // The text is put together once here, so changing termsUrl or privacyUrl after Build would alter
  // the opened pages but not the addresses shown.
  Label(policy->node(), "privacyText", LocalText("VipPrivacyOpened") + "\n" + view->termsUrl + "\n" + view->privacyUrl,
        {0, 0}, {540, 140}, 22);
  view->privacyPolicy = policy->node();

  // The greeting of the first opening.
  engine::Image* bubble = Panel(panel, "greeting", {0, 372}, {560, 90}, engine::Color::Rgb(255, 255, 255, 0.96f));
  bubble->cornerRadius = 30;
  view->greetingText = Label(bubble->node(), "greetingText", "", {0, 0}, {530, 80}, 24, Palette::kInk);
  view->greeting = bubble->node();
  view->greeting->SetActive(false);
  win->SetActive(false);
  return win;
}

void MemberLayerView::Start() {
  if (googleplayBtn) googleplayBtn->SetActive(android);
  if (appstoreBtn) appstoreBtn->SetActive(!android);
  // The privacy button, and with it the way to open the pages from here, is active only off
  // Android.
  if (itemPrivatePolicy) itemPrivatePolicy->SetActive(!android);
}

void MemberLayerView::OnShown() {
  // The panel may still be up from the previous opening, as OnHidden does not hide it.
  if (privacyPolicy) privacyPolicy->SetActive(false);
  if (priceText) {
    const auto* product = platform::PurchaseStore::Instance().Find(Membership::kProduct);
    // A product the store does not list leaves the price empty, and the line is still shown.
    const std::string price = product ? (LanguageSelector::IsChinese() ? product->priceCn : product->price) : "";
    priceText->SetText(StringExtensions::Format(LocalText("VipPrice"), {price}));
  }
  if (ManagerUserInfo::GetIntDataByKey("ShowMemberDialog") == 0) {
    // Marked before the greeting is checked, so the one chance is used up even when there is
    // nothing to say.
    ManagerUserInfo::SetDataByKey("ShowMemberDialog", 1);
    if (greeting && greetingText && !DialogConfigs.empty()) {
      greetingText->SetText(LocalText(DialogConfigs[engine::Random::Range(0, static_cast<int>(DialogConfigs.size()))]));
      greeting->SetActive(true);
      StartRoutine(HideGreetingLater());
    }
  }
}

void MemberLayerView::OnHidden() {
  // Ends a running greeting timer; left alone, it could act on a later opening. The greeting is
  // then hidden directly, as the routine no longer will.
  StopAllRoutines();
  if (greeting) greeting->SetActive(false);
}

engine::Routine MemberLayerView::HideGreetingLater() {
  co_await engine::WaitSeconds{kGreetingSeconds};
  // The delay runs from the opening, and closing the window earlier stops the routine before it
  // gets here.
  if (greeting) greeting->SetActive(false);
}

void MemberLayerView::Update() {
  if (effectBtn) {
    // The glow belongs to the subscribe button, so it goes once the player is a member, and also
    // while another layer is open.
    const bool show = !WindowFlags::isOtherLayerOpen && !Membership::IsMember();
    if (effectBtn->activeSelf() != show) effectBtn->SetActive(show);
  }
  // Read every frame, so a finished purchase or restore swaps the buttons for the badge while the
  // window is open.
  const bool member = Membership::IsMember();
  if (vipMemberBtn && vipMemberBtn->activeSelf() != member) vipMemberBtn->SetActive(member);
  // The privacy link stands alone, centred, once the store buttons are gone.
  if (itemPrivatePolicy) itemPrivatePolicy->localPosition.x = member ? 0.0f : 140.0f;
  if (member) {
    // All three go together: a member has nothing left to buy or restore here. The tests avoid
    // repeated SetActive calls on nodes already hidden.
    for (engine::Node* n : {appstoreBtn, googleplayBtn, restoreBtn})
      if (n && n->activeSelf()) n->SetActive(false);
  } else {
    // The App Store button must be the opposite of the android flag, so being equal to it means
    // the wrong state; the Google Play button below must match the flag. This also brings the
    // buttons back if a membership ends.
    if (appstoreBtn && appstoreBtn->activeSelf() == android) appstoreBtn->SetActive(!android);
    if (googleplayBtn && googleplayBtn->activeSelf() != android) googleplayBtn->SetActive(android);
    if (restoreBtn && !restoreBtn->activeSelf()) restoreBtn->SetActive(true);
  }
}

// The caller must pass a HUD that is not null. The card gets a time limit and a text for the case
// that the store does not answer within it.
void MemberLayerView::WaitForStore(MainHud* hud) {
  if (WaitingCard* card = WaitingCard::Of(hud->Loading))
    card->Show(LocalText("wait_store"), kStoreWait, LocalText("wait_store_failed"));
}

void MemberLayerView::SubscribeGoldVip() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // Without the store the overlay would wait for an answer that never comes.
  if (!CarDiamondItemView::RequestPurchase(Membership::kProduct)) return;
  // The request has gone out by now, so a missing HUD costs only the waiting card and the flag,
  // not the purchase.
  if (MainHud* hud = MainHud::Instance()) {
    WaitForStore(hud);
    hud->memberSubClicked = true;
  }
}

void MemberLayerView::RestoreVip() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // Here the card goes up before the request, unlike subscribing, which first learns whether the
  // request was accepted. Without a HUD the restore still runs.
  if (MainHud* hud = MainHud::Instance()) WaitForStore(hud);
  platform::PurchaseStore::Instance().Restore();
}

void MemberLayerView::OpenPrivacyPolicyURL() {
  platform::Browser::Open(termsUrl);
  platform::Browser::Open(privacyUrl);
  // Shown whether or not the pages opened, as the result of Open is not looked at; it stays up
  // until the next OnShown.
  if (privacyPolicy) privacyPolicy->SetActive(true);
}

}  // namespace game
