/*
 * Builds the node trees of six pop-up windows in code and hands their parts to the view components
 * that drive them. Each builder adds a node under the layer, attaches the view, frames it, stores
 * the nodes and texts the view needs in its fields, and returns the window hidden. The two boost
 * windows share BoostPanel for their common rows. BuildHudWindows ties it together: it has the
 * registry run the catalogued builders, looks the results up by name, and fills both the returned
 * struct and the HUD's fields.
 */
#include "game/windows/WindowsBuilder.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/CanvasSize.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/windows/AutoMergeView.h"
#include "game/windows/BubbleView.h"
#include "game/windows/CarDialView.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/CongratulationWindowView.h"
#include "game/windows/FreeAnimalPopup.h"
#include "game/windows/SpeedUpWindowView.h"
#include "game/windows/StoreCardView.h"
#include "game/windows/WaitingCard.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
using namespace hud;
constexpr int kWindowsOrder = 40;
constexpr int kLoadingOrder = 850;  // over windows, messages and panels, under the store and ad cards
// Called while a window is being built, so a caption keeps the text found then unless something
// sets it again.
std::string T(const std::string& key) { return LocalText(key); }

// A wide caption button with an optional icon on its left.
engine::Button* WideButton(engine::Node* parent, const std::string& name, const std::string& sprite,
                           const std::string& icon, const std::string& caption, glm::vec2 pos,
                           std::function<void()> onClick) {
  engine::Button* b = MakeButton(parent, name, sprite, pos, {230, 84}, std::move(onClick));
  if (!icon.empty()) Picture(b->node(), "Icon", icon, {-80, 0}, {48, 48});
  // Without an icon the caption is centred and 210 wide. With one it shrinks to 160 and moves
  // right by 22, so it starts at -58, about where the icon ends at -56. The name with "Caption"
  // added is how the builders below find this text again, so the suffix must change in all those
  // places together.
  Label(b->node(), name + "Caption", caption, {icon.empty() ? 0.0f : 22.0f, 0}, {icon.empty() ? 210.0f : 160.0f, 60}, 26);
  return b;
}

}  // namespace

engine::Node* BuildDialWindow(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("DialView");
  // The view is attached before the frame and buttons, because their callbacks capture its
  // pointer. They sit under the same window node as the view.
  auto* view = win->AddComponent<CarDialView>();
  engine::Node* panel = WindowFrame(win, T("wheel_title"), {620, 820}, nullptr, [view]() { view->BtnCloseCallback(); });
  engine::Image* wheel = Picture(panel, "imgPiece", "ui/circle", {0, 90}, {460, 460});
  wheel->color = engine::Color::Rgb(255, 214, 120);
  const engine::Color colors[] = {engine::Color::Rgb(250, 120, 90), engine::Color::Rgb(120, 200, 250),
                                  engine::Color::Rgb(140, 220, 120), engine::Color::Rgb(250, 200, 80),
                                  engine::Color::Rgb(200, 140, 240), engine::Color::Rgb(250, 150, 200)};
  for (int i = 0; i < 6; ++i) {
    // Piece i sits where a turn of i x 60 degrees brings it under the pointer.
    const float a = glm::radians(90.0f - i * 60.0f);
    // Piece 0 has an angle of 90 degrees and sits at (0, 150), right under the pointer. Piece 1
    // has 30 degrees and sits at about (130, 75), so a turn of 60 degrees lifts it to the top.
    engine::Node* piece = Box(wheel->node(), "Piece" + std::to_string(i), {std::cos(a) * 150, std::sin(a) * 150}, {150, 110});
    auto* bg = piece->AddComponent<engine::Image>();
    bg->shape = engine::Image::Shape::Circle;
    bg->color = colors[i];
    bg->raycastTarget = false;
    Label(piece, "PieceLabel" + std::to_string(i), "", {0, 0}, {140, 90}, 20);
    // The tilt cancels the wheel's turn: piece 2 is tilted by -120 degrees, so its label stands
    // upright once the wheel has turned by 120.
    piece->SetLocalEuler({0, 0, -i * 60.0f});
  }
  // The pieces are children of the wheel, so turning this one node carries them all along.
  view->imgPiece = wheel->node();
  // The hand hangs on the panel and not on the wheel, so it stays still during a spin. The wheel's
  // rim reaches y 320 (90 + 230), and the hand, centred at 345, overlaps it by 10.
  Picture(panel, "imgHand", "ui/arrow", {0, 345}, {70, 70})->node()->SetLocalEuler({0, 0, -90});
  engine::Button* ad = WideButton(panel, "adsBtn", "ui/button_green", "ui/ad", T("DialFreeSpin"), {-130, -230},
                                  [view]() { view->ShowRewardAdsCallBack(); });
  view->adsBtn = ad->node();
  view->adsCountText = Label(ad->node(), "adsCountText", "(3/3)", {0, -58}, {160, 30}, 22);
  engine::Button* buy = WideButton(panel, "buyBtn", "ui/button_blue", "ui/diamond", "10", {130, -230},
                                   [view]() { view->BuyCallBack(); });
  view->buyBtn = buy->node();
  // The price is the button's own caption, found by the name WideButton gave it, here
  // "buyBtnCaption".
  view->price = buy->node()->Find(buy->node()->name() + "Caption")->GetComponent<engine::Text>();
  view->nextFreeTime = Label(panel, "nextFreeTime", "", {0, -330}, {520, 36}, 22, Palette::kInk);
  // The catalogue's contract is that a builder returns its window hidden, so none shows before it
  // is opened.
  win->SetActive(false);
  return win;
}

namespace {
// The part both boost windows share: icon, explanation, time bar and the three grant buttons,
// laid out from `top` down; returns the explanation text.
struct BoostLook {
  // Both callers fill this struct by position, and the first five fields have the same type.
  // Swapping two of them would still compile but show the wrong text or icon.
  const char* titleKey;
  const char* icon;
  const char* dialogKey;  // the guide's lines are this key with 1, 2, 3; none without
  const char* adKey;
  const char* timeText;
  engine::Color bar;
  float height;
  // The y of the icon's centre; the rows below are offsets from it, down to the grant buttons at
  // top - 300. The speed window's 240 puts those buttons at -60, the auto-merge window's 130 at
  // -170.
  float top;
};

engine::Text* BoostPanel(engine::Node* win, BoostWindow* view, const BoostLook& look, engine::Text** title,
                         engine::Node** panelOut) {
  // `look` is a temporary of the caller and is gone after the call, so the button callbacks
  // capture only `view`.
  engine::Node* panel = WindowFrame(win, T(look.titleKey), {600, look.height}, title, [view]() { view->Close(); });
  const float top = look.top;
  Picture(panel, "Icon", look.icon, {0, top}, {150, 150});
  engine::Text* explain = Label(panel, "explain", "", {0, top - 115}, {540, 80}, 22, Palette::kInk);
  if (look.dialogKey) {
    // The guide's speech bubble over the window.
    engine::Image* bubble = Panel(panel, "dialog", {0, look.height / 2 + 60}, {560, 80}, engine::Color::Rgb(255, 255, 245));
    bubble->cornerRadius = 24;
    Picture(bubble->node(), "Guide", "ui/profile", {-240, 0}, {60, 60});
    view->dialogText = Label(bubble->node(), "dialogText", "", {30, 0}, {470, 70}, 24, Palette::kInk);
    view->dialog = bubble->node();
    view->dialog->SetActive(false);
    // These are text keys, not texts: "SpeedDialog" gives SpeedDialog1 to SpeedDialog3. Without a
    // dialog key the list gets no entries and the view's dialog fields are not set here.
    for (int i = 1; i <= 3; ++i) view->dialogConfigs.push_back(look.dialogKey + std::to_string(i));
  }
  view->progress = Bar(panel, "progress", {0, top - 190}, {460, 34}, look.bar);
  view->time = Label(panel, "time", look.timeText, {0, top - 190}, {300, 34}, 24);
  // Built before the two buttons at the same spot so that it lies behind them. At 330 by 170 it
  // shows 50 past their sides and 43 above and below.
  engine::Image* glow = Picture(panel, "effectBtn", "ui/glow", {-130, top - 300}, {330, 170});
  glow->color = engine::Color::Rgb(255, 200, 80, 0.9f);
  view->effectBtn = glow->node();
  // The free button and the ad button share one place, one size and one callback. With both active
  // the ad button, built later, covers the free one, so the view has to tell the two cases apart
  // itself.
  view->freeBtn = WideButton(panel, "freeBtn", "ui/button_green", "", T("FreeGrant"), {-130, top - 300},
                             [view]() { view->BtnFreeCallBack(); })->node();
  view->adBtn = WideButton(panel, "adBtn", "ui/button_green", "ui/ad", T(look.adKey), {-130, top - 300},
                           [view]() { view->BtnFreeCallBack(); })->node();
  engine::Button* buy = WideButton(panel, "BtnBuy", "ui/button_blue", "ui/diamond", "10", {130, top - 300},
                                   [view]() { view->BtnBuyCallBack(); });
  view->price = buy->node()->Find(buy->node()->name() + "Caption")->GetComponent<engine::Text>();
  // Optional: the speed window needs the panel to hang more rows on it, while the auto-merge
  // window passes null.
  if (panelOut) *panelOut = panel;
  return explain;
}
}  // namespace

engine::Node* BuildSpeedWindow(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("SpeedUpWindow");
  auto* view = win->AddComponent<SpeedUpWindowView>();
  engine::Node* panel = nullptr;
  // BoostPanel also fills `panel`, which the rows below need, so it has to run first. Its lowest
  // part, the glow, ends at y -145, and the first row added here starts at -148; a larger offset
  // in BoostPanel would run into it.
  view->Des1 = BoostPanel(win, view,
                          {"SpeedUpTitle", "ui/speed", "SpeedDialog", "AdGrant30", "00:00:00",
                           engine::Color::Rgb(80, 170, 250), 840, 240},
                          &view->title, &panel);

  // The ad-count bonus under the grants.
  view->Des2 = Label(panel, "countTitle", "", {-60, -165}, {360, 34}, 20, Palette::kInk);
  view->countProgress = Bar(panel, "countProgress", {-60, -205}, {340, 28}, engine::Color::Rgb(250, 190, 60));
  engine::Button* bonus = MakeButton(panel, "btnAdCountRewarded", "ui/button_yellow", {190, -188}, {130, 70},
                                     [view]() { view->OnBtnCountRewardedEvent(); });
  Picture(bonus->node(), "Icon", "ui/diamond", {-38, 0}, {40, 40});
  view->countCdTime = Label(bonus->node(), "countCdTime", "+40", {18, 0}, {80, 50}, 28);
  view->btnAdCountRewarded = bonus;
  engine::Image* glow = Picture(bonus->node(), "effect_countbtn", "ui/glow", {0, 0}, {190, 120});
  glow->color = engine::Color::Rgb(255, 230, 120, 0.8f);
  // The glow is built after the icon and the amount, so it would cover them; moving it to the
  // front of the siblings draws it beneath both.
  glow->node()->SetAsFirstSibling();
  view->effect_countbtn = glow->node();
  view->cdtime_text = Label(panel, "cdtime_text", "", {190, -240}, {200, 30}, 20, Palette::kInk);
  view->cdtime_text->node()->SetActive(false);
  WideButton(panel, "BtnTimeWarp", "ui/button_yellow", "ui/time", T("TimeWarpBtn"), {0, -320},
             [view]() { view->OpenTimeWarp(); });
  win->SetActive(false);
  return win;
}

engine::Node* BuildAutoMergeWindow(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("AutoMergeView");
  auto* view = win->AddComponent<AutoMergeView>();
  // This window has no rows of its own, so it asks for neither the title nor the panel. Its frame
  // reaches down to y -290, and the shared glow ends at -255.
  view->Des = BoostPanel(win, view,
                         {"AutoMergeTitle", "ui/automerge", nullptr, "AdGrant5", "00 : 00",
                          engine::Color::Rgb(200, 120, 240), 580, 130},
                         nullptr, nullptr);
  win->SetActive(false);
  return win;
}

engine::Node* BuildBubbleWindow(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("BubbleView");
  auto* view = win->AddComponent<BubbleView>();
  engine::Node* panel = WindowFrame(win, T("BubbleTitle"), {600, 600}, nullptr, [view]() { view->CloseView(); });
  Picture(panel, "Icon", "ui/income", {0, 140}, {140, 140});
  Label(panel, "Des", T("BubbleDes"), {0, 30}, {520, 60}, 24, Palette::kInk);
  engine::Button* claim = WideButton(panel, "BtnClaim", "ui/button_yellow", "ui/coin", "0", {-130, -130},
                                     [view]() { view->Claim(); });
  // Both amounts start as "0" and stand in the captions of their buttons; the view gets the texts
  // so that it can write the real sums.
  view->Gains = claim->node()->Find(claim->node()->name() + "Caption")->GetComponent<engine::Text>();
  view->target = claim->node();
  engine::Button* ad = WideButton(panel, "BtnWatchAds", "ui/button_green", "ui/ad", "0", {130, -130},
                                  [view]() { view->WatchAds(); });
  view->WatchGains = ad->node()->Find(ad->node()->name() + "Caption")->GetComponent<engine::Text>();
  Label(ad->node(), "X8", "x8", {0, 58}, {80, 30}, 24, Palette::kGold);
  win->SetActive(false);
  return win;
}

engine::Node* BuildFreeAnimalWindow(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("FreeAnimalPopup");
  auto* view = win->AddComponent<FreeAnimalPopup>();
  engine::Node* panel = WindowFrame(win, T("FreeAnimalTitle"), {580, 600}, nullptr, [view]() { view->CloseView(); });
  Picture(panel, "Glow", "ui/glow", {0, 110}, {280, 280})->color = engine::Color::Rgb(255, 230, 140);
  // Picture and title start empty; the view holds both and has to fill them for the animal on
  // offer. The glow is built first and is 100 larger, so it frames the picture from behind.
  view->ImageAnimal = Picture(panel, "ImageAnimal", "", {0, 110}, {180, 180});
  view->TextTitle = Label(panel, "TextTitle", "", {0, -30}, {500, 50}, 30, Palette::kInk);
  WideButton(panel, "BtnWatchAds", "ui/button_green", "ui/ad", T("FreeGet"), {0, -160}, [view]() { view->WatchAds(); });
  win->SetActive(false);
  return win;
}

engine::Node* BuildCongratulationWindow(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("congratulationView");
  auto* view = win->AddComponent<CongratulationWindowView>();
  // Closing needs nothing from the view, so this callback and the one of BtnOk just hide the
  // window's node.
  engine::Node* panel = WindowFrame(win, T("CongratulationTitle"), {560, 560}, nullptr, [win]() { win->SetActive(false); });
  engine::Node* common = Box(panel, "commonReward", {0, 0}, {540, 500});
  Picture(common, "Rays", "ui/rays", {0, 70}, {340, 340})->color = engine::Color::Rgb(255, 220, 120, 0.7f);
  view->icon = Picture(common, "icon", "ui/gift", {0, 70}, {180, 200});
  view->frameIcon = Picture(common, "frameIcon", "ui/ring", {0, 70}, {230, 230})->node();
  view->des = Label(common, "des", "", {0, -90}, {480, 70}, 26, Palette::kInk);
  // Sits on the same spot as `des`, so only one of the two can be read at a time. The view keeps
  // the node here and not the text, as the wording is fixed and only its visibility changes.
  view->coinreward = Label(common, "coinreward", T("CongratulationCoins"), {0, -90}, {480, 60}, 26, Palette::kInk)->node();
  view->commonReward = common;
  // Covers the same area as commonReward. Both boxes leave this builder active, so one has to be
  // hidden before the window is shown.
  engine::Node* vip = Box(panel, "vipReward", {0, 0}, {540, 500});
  Picture(vip, "Crown", "ui/vip", {0, 70}, {180, 180});
  Label(vip, "VipDes", T("VipWelcome"), {0, -90}, {480, 70}, 26, Palette::kInk);
  view->vipReward = vip;
  WideButton(panel, "BtnOk", "ui/button_green", "", T("Ok"), {0, -200}, [win]() { win->SetActive(false); });
  win->SetActive(false);
  return win;
}

HudWindows BuildHudWindows(engine::Scene& scene, MainHud& hud) {
  engine::Node* layer = hud::CanvasLayer(scene, "HudWindows", kWindowsOrder);

  auto* registry = layer->AddComponent<WindowRegistry>();
  // Has to run before the lookups below, since Find can only return windows that are built. It
  // also puts the windows on the layer ahead of the coin bar, which therefore draws over them.
  registry->BuildAll();
  HudWindows w;
  w.dial = registry->Find("DialView");
  w.speed = registry->Find("SpeedUpWindow");
  w.autoMerge = registry->Find("AutoMergeView");
  w.bubble = registry->Find("BubbleView");
  w.freeAnimal = registry->Find("FreeAnimalPopup");
  w.congratulation = registry->Find("congratulationView");

  // Shown while a rewarded ad is being fetched: a layer of its own over every window, the mist
  // panel and the level-up view included, so that nothing under it takes a second press.
  engine::Node* loading = hud::CanvasLayer(scene, "Loading", kLoadingOrder);
  WaitingCard::Build(loading);
  // Hidden only once the card is attached; WaitingCard::Show turns this same node on again.
  loading->SetActive(false);
  hud.Loading = loading;

  // Coins stay readable over the windows: a bar of its own over the whole top of the HUD, so
  // that the level bar and the counters under it do not show through.
  engine::Image* strip = Panel(layer, "coinTextLeft", {0, 575}, {720, 150}, engine::Color::Rgb(30, 24, 48));
  // Lets presses pass through the bar to whatever window lies beneath it.
  strip->raycastTarget = false;
  engine::AnchorToNearerEdge(strip->node());
  engine::Image* pill = Panel(strip->node(), "coinPill", {0, 10}, {340, 66}, Palette::kPill);
  // Half of the pill's height of 66, which makes its ends fully round.
  pill->cornerRadius = 33;
  Picture(pill->node(), "Icon", "ui/coin", {-140, 0}, {60, 60});
  hud.leftCoinText = Label(pill->node(), "leftCoinText", "0", {30, 0}, {260, 58}, 36, Palette::kGold);
  hud.coinTextLeft = strip->node();
  hud.coinTextLeft->SetActive(false);

  hud.offlineView = registry->Find(CarOfflineWindowView::kName);
  // Every "not enough diamonds" opens the store.
  hud.diamondStore = registry->Find("CarDiamondStoreView");
  // Built on the scene itself and not through the catalogue, so the registry's Find does not know
  // it.
  StoreCardView::Build(scene);

  // These three windows are reachable both through the HUD and through the returned struct, as the
  // same nodes. The dial, speed and auto-merge windows go out only in the struct, and the store,
  // diamond store, offline and unlock windows only through the HUD.
  hud.BubbleView = w.bubble;
  hud.FreeAnimalPopup = w.freeAnimal;
  hud.congratulationView = w.congratulation;
  hud.store = registry->Find("store");
  hud.buildingUnlock = registry->Find("buildingUnlock");
  return w;
}

}  // namespace game
