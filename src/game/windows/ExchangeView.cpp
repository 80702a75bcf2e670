#include "game/windows/ExchangeView.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialPacing.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/RefusedPress.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/effects/LineMove.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"
#include "game/windows/CarDiamondStoreView.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
constexpr double kCoinsPerPathCoin = 10000;

// a >= b exactly, across units (the wallet's own comparison forgives 0.01 of a unit).
bool AtLeastExactly(const BigNumber& a, const BigNumber& b) {
  // Zero and negative amounts are settled before any scaling: a cost of nothing is always covered,
  // and an empty purse covers no positive cost.
  if (b.number <= 0) return true;
  if (a.number <= 0) return false;
  // Brings a into b's unit: 2 at unit 2 against 1500 at unit 1 becomes 2000 against 1500. The
  // relative margin of 1e-12 absorbs floating-point rounding, so equal amounts written in
  // different units still count as enough.
  const double scaled = a.number * std::pow(1000.0, a.units - b.units);
  return scaled >= b.number * (1 - 1e-12);
}
}  // namespace

namespace {
// Balanced both ways: a mantissa from 1 to below 1000, or a whole value below 1 at units 0.
BigNumber Normal(BigNumber n) {
  if (!(n.number > 0)) return BigNumber(0, 0);
  n.BalanceUnits();
  while (n.number > 0 && n.number < 1 && n.units > 0) {
    n.number *= 1000;
    --n.units;
  }
  return n;
}
// Cut down to whole path coins; far above units 0 no fraction is left to cut.
BigNumber Whole(BigNumber n) {
  n = Normal(n);
  if (n.number <= 0) return BigNumber(0, 0);
  if (n.units > 4) return n;
  const double scale = std::pow(1000.0, n.units);
  return Normal(BigNumber(std::floor(n.number * scale + 1e-6), 0));
}
}  // namespace

BigNumber ExchangeView::CostOf(const BigNumber& n) { return Normal(BigNumber(n.number * 10, n.units + 1)); }

BigNumber ExchangeView::MaxFor(const BigNumber& coins) {
  const BigNumber c = Normal(coins);
  if (c.number <= 0) return BigNumber(0, 0);
  // 10,000 coins a path coin: a tenth of the mantissa one unit down.
  return Whole(c.units > 0 ? BigNumber(c.number / 10, c.units - 1) : BigNumber(c.number / kCoinsPerPathCoin, 0));
}

BigNumber ExchangeView::StepFor(const BigNumber& max) {
  const BigNumber m = Normal(max);
  if (!(m.number >= 1) || m.units < 0) return BigNumber(1, 0);
  // The largest power of ten within the most the coins pay for: a few presses reach it.
  double power = 1;
  while (power * 10 <= m.number * (1 + 1e-12)) power *= 10;
  return Normal(BigNumber(power, m.units));
}

void ExchangeView::Start() { Min(); }

void ExchangeView::OnEnable() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  // Over the diamond store it follows the store; over any other window it leaves the flags alone.
  if (WindowFlags::isOtherLayerOpen) {
    isSecondView = CarDiamondStoreView::isSecondView;
  } else if (WindowFlags::isUILayer) {
    isSecondView = true;
  } else {
    isSecondView = false;
    WindowFlags::isUILayer = true;
  }
  WindowFlags::isOtherLayerOpen = true;
  if (WindowRegistry* r = WindowRegistry::Instance()) r->NoteShown(node());
  // The unit table is read with the save, after the window was built.
  if (rateText) rateText->SetText(StringExtensions::Format(LocalText("ExchangeRate"), {CostOf(one).ToString(), one.ToString()}));
  Min();
}

void ExchangeView::OnDisable() {
  SoundManager::PlayUIQuit();
  InterstitialPacing::ShowInterstitialAd();
  MainHud* hud = MainHud::Instance();
  if (!isSecondView) {
    WindowFlags::isUILayer = false;
    if (hud && hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  }
  if (hud && hud->isOnShop) {
    WindowFlags::isUILayer = false;
    if (hud->store) hud->store->SetActive(false);
    if (hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  }
  if (hud && hud->offlineView && hud->offlineView->activeSelf() && hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  WindowFlags::isOtherLayerOpen = false;
  if (WindowRegistry* r = WindowRegistry::Instance()) r->NoteHidden(node());
  // A flight cut short by closing must not leave the effect stranded on the next opening.
  if (effect2 && effectRunning_) {
    if (auto* mover = effect2->GetComponent<LineMove>()) mover->MoveTo(effect2Home_.x, effect2Home_.y, effect2Home_.z, 0, nullptr);
    effect2->SetWorldPosition(effect2Home_);
    effect2->SetActive(false);
    effectRunning_ = false;
  }
  WindowRegistry::closed.Emit(node()->name(), false);
}

void ExchangeView::Update() {
  if (!exchangeBtn) return;
  // On a copy: the comparison brings its operands into working form.
  const bool on = exchangeNum.number > 0;
  if (on == exchangeBtn->interactable) return;
  exchangeBtn->interactable = on;
  if (auto* img = exchangeBtn->GetComponent<engine::Image>()) img->sprite = on ? "ui/button_green" : "ui/button_grey";
}

namespace {
// Nothing reads "0" rather than a bare suffix.
std::string AmountText(const BigNumber& n) { return n.number > 0 ? n.ToString() : std::string("0"); }
}  // namespace

void ExchangeView::ShowAmount() {
  if (exchangeNumText) exchangeNumText->SetText(AmountText(exchangeNum));
}

// Also serves as the reset on start, on opening and at every exit of Exchange, paid or refused.
void ExchangeView::Min() {
  exchangeNum = BigNumber(0, 0);
  ShowAmount();
  SetUseCoinsText();
}

// Works out the cost afresh from exchangeNum, so callers must settle the amount first. The click
// sound sits here, which is why Add, Minus and Max play none of their own.
void ExchangeView::SetUseCoinsText() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  useCoinsNum = CostOf(exchangeNum);
  if (useCoinsText) useCoinsText->SetText(AmountText(useCoinsNum));
}

bool ExchangeView::Check() {
  useCoinsNum = CostOf(exchangeNum);
  return AtLeastExactly(Purse::Get().coins, useCoinsNum);
}

BigNumber ExchangeView::Stepped(const BigNumber& amount, int direction, const BigNumber& coins) {
  // Each value in its own named local: gcc 12 dropped the store of a temporary passed on by
  // reference here, and "-" then took a step of garbage.
  const BigNumber max = MaxFor(coins);
  const BigNumber step = StepFor(max);
  const BigNumber now = Whole(amount);
  if (direction > 0) {
    BigNumber next = now;
    next.Add(step);
    const BigNumber whole = Whole(next);
    // Past what the coins pay for, the amount stops at the most they do.
    return AtLeastExactly(max, whole) ? whole : max;
  }
  // Less than a step left: down to nothing; the amount never goes negative.
  if (!(now.number > 0) || !AtLeastExactly(now, step)) return BigNumber(0, 0);
  BigNumber next = now;
  next.Minus(step);
  const BigNumber whole = Whole(next);
  return AtLeastExactly(max, whole) ? whole : max;
}

void ExchangeView::Add() {
  const BigNumber max = MaxFor(Purse::Get().coins);
  // Nothing more the coins pay for: the press answers with a shake and why.
  if (!(max.number > 0) || (exchangeNum.number > 0 && AtLeastExactly(exchangeNum, max))) {
    RefusedPress::Answer(node()->Find("BtnAdd"), "NoMoreCoin");
    return;
  }
  exchangeNum = Stepped(exchangeNum, +1, Purse::Get().coins);
  ShowAmount();
  SetUseCoinsText();
}

void ExchangeView::Minus() {
  exchangeNum = Stepped(exchangeNum, -1, Purse::Get().coins);
  ShowAmount();
  SetUseCoinsText();
}

void ExchangeView::Max() {
  exchangeNum = MaxFor(Purse::Get().coins);
  ShowAmount();
  SetUseCoinsText();
}

void ExchangeView::Exchange() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // Nothing chosen, or more than the coins pay for (they may have been spent meanwhile): refuse.
  if (!(exchangeNum.number > 0) || !Check()) {
    if (MainHud* hud = MainHud::Instance()) hud->ShowWarning(LocalText("NoMoreCoin"));
    Min();
    return;
  }
  const BigNumber paid = exchangeNum;
  const BigNumber cost = CostOf(paid);
  const BigNumber coinsBefore = Purse::Get().coins;
  Wallet::Change(Currency::Coins, "-", cost);
  // Only what was really charged is paid out.
  if (AtLeastExactly(Purse::Get().coins, coinsBefore)) {
    engine::Log("Exchange refused: the coins did not change");
    Min();
    return;
  }
  Wallet::Change(Currency::PathCoins, "+", paid);

  if (effect1) {
    effect1->Stop();
    effect1->Play();
  }
  if (effect2 && Target) {
    if (!effectRunning_) effect2Home_ = effect2->WorldPosition();
    effectRunning_ = true;
    effect2->SetActive(true);
    effect2->SetWorldPosition(effect2Home_);
    auto* mover = effect2->GetComponent<LineMove>();
    if (!mover) mover = effect2->AddComponent<LineMove>();
    const glm::vec3 to = Target->WorldPosition();
    engine::Handle<ExchangeView> self(this);
    mover->MoveTo(to.x, to.y, to.z, 1.5f, [self]() {
      if (!self || !self->effect2) return;
      self->effect2->SetWorldPosition(self->effect2Home_);
      if (self->Halo) {
        self->Halo->node()->SetActive(true);
        self->Halo->Stop();
        self->Halo->Play();
      }
    });
  }
  Min();
  StartRoutine(ExchangeEffects());
}

engine::Routine ExchangeView::ExchangeEffects() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundCurrencyExchange();
  // Matches the flight time given to MoveTo in Exchange; a shorter wait would hide the coin before
  // it arrives. The halo then has half a second before it goes.
  co_await engine::WaitSeconds{1.5f};
  if (effect2) effect2->SetActive(false);
  effectRunning_ = false;
  co_await engine::WaitSeconds{0.5f};
  if (Halo) Halo->node()->SetActive(false);
  if (effect1) effect1->Stop();
}

void ExchangeView::BtnClose() {
  WindowFlags::isOtherLayerOpen = false;
  // Deactivating the node triggers OnDisable, which does the real clean-up of flags and effects.
  node()->SetActive(false);
}

// Leaves the window inactive with placeholder texts; OnEnable fills in the rate and the amounts on
// opening.
engine::Node* ExchangeView::Build(engine::Node* layer) {
  using namespace hud;
  engine::Node* win = layer->AddUIChild("ExchangeView");
  auto* view = win->AddComponent<ExchangeView>();
  engine::Node* panel = WindowFrame(win, LocalText("ExchangeTitle"), {600, 700}, nullptr, [view]() { view->BtnClose(); });
  // What one path coin costs, in pictures: coin -> paw coin.
  Picture(panel, "CoinIcon", "ui/coin", {-150, 190}, {110, 110});
  Picture(panel, "Arrow", "ui/arrow", {0, 190}, {70, 70});
  engine::Image* pathIcon = Picture(panel, "PathCoinIcon", "ui/pathcoin", {150, 190}, {110, 110});
  view->rateText = Label(panel, "Rate", "", {0, 105}, {540, 40}, 24, Palette::kInk);

  // The amount with its - / + / Max.
  MakeButton(panel, "BtnMinus", "ui/button_red", {-200, 20}, {90, 80}, [view]() { view->Minus(); });
  Label(panel->Find("BtnMinus"), "MinusText", "-", {0, 4}, {80, 70}, 48);
  engine::Image* field = Panel(panel, "AmountField", {0, 20}, {260, 80}, engine::Color::Rgb(60, 45, 40, 0.85f));
  field->cornerRadius = 24;
  Picture(field->node(), "Icon", "ui/pathcoin", {-100, 0}, {54, 54});
  view->exchangeNumText = Label(field->node(), "exchangeNumText", "0", {20, 0}, {190, 70}, 38, Palette::kTeal);
  MakeButton(panel, "BtnAdd", "ui/button_green", {200, 20}, {90, 80}, [view]() { view->Add(); });
  Label(panel->Find("BtnAdd"), "AddText", "+", {0, 4}, {80, 70}, 48);
  MakeButton(panel, "BtnMax", "ui/button_yellow", {0, -80}, {160, 70}, [view]() { view->Max(); });
  Label(panel->Find("BtnMax"), "MaxText", LocalText("ExchangeMax"), {0, 0}, {150, 60}, 28);

  // The cost and the exchange button.
  Label(panel, "UseCoinsCaption", LocalText("ExchangeCost"), {-110, -160}, {220, 40}, 24, Palette::kInk);
  Picture(panel, "UseCoinsIcon", "ui/coin", {30, -160}, {44, 44});
  view->useCoinsText = Label(panel, "useCoinsText", "0", {140, -160}, {180, 44}, 30, engine::Color::Rgb(200, 130, 20),
                             engine::Text::Align::MiddleLeft);
  view->exchangeBtn = MakeButton(panel, "exchangeBtn", "ui/button_green", {0, -255}, {280, 90}, [view]() { view->Exchange(); });
  Label(view->exchangeBtn->node(), "ExchangeText", LocalText("Exchange"), {0, 0}, {260, 70}, 32);

  // The burst at the button, the coin that flies to the paw coin, and the halo there.
  engine::Node* burst = Box(panel, "effect1", {0, -255}, {240, 160});
  view->effect1 = burst->AddComponent<engine::ParticleSystem>();
  view->effect1->color = Palette::kGold;
  view->effect1->count = 24;
  // Starts exactly over the coin picture and flies to Target, the path coin icon on the other side
  // of the arrow.
  engine::Image* flyer = Picture(panel, "effect2", "ui/coin", {-150, 190}, {70, 70});
  flyer->node()->AddComponent<LineMove>();
  view->effect2 = flyer->node();
  view->effect2->SetActive(false);
  view->Target = pathIcon->node();
  // A child of the path coin icon, so the halo sits where the flight ends without a position of
  // its own.
  engine::Node* halo = Box(pathIcon->node(), "Halo", {0, 0}, {200, 200});
  view->Halo = halo->AddComponent<engine::ParticleSystem>();
  view->Halo->color = Palette::kTeal;
  halo->SetActive(false);
  win->SetActive(false);
  return win;
}

}  // namespace game
