/*
 * Runs the clearing of mists on the planet: progress, prices, the unlock hint, the purchase itself
 * and the way to the rebirth pop-up. UpdateProgress reads the counts and the next price from
 * DataManager, and UpdateSubProgress compares that price with the purse on each coin change.
 * FocusMist turns the planet and opens the info panel, whose buttons lead to UnlockMist directly
 * or by way of a rewarded ad. After a purchase the progress is read again, which sets up the next
 * mist. The number of unlocked mists doubles as the child index of the next mist on the planet.
 */
#include "game/flow/mist/RebornController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/ClickLock.h"
#include "game/board/SphereRotator.h"
#include "game/state/IncomeFactor.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/mist/RebornPopup.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/effects/RefusedPress.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"

namespace game {

namespace {
RebornController* gInstance = nullptr;
using D = DataManager;

bool CoinsReach(const std::optional<BigNumber>& amount) {
  // Without a price there is nothing to reach, so the buttons and the hint treat it as out of
  // reach. The comparison below works on a copy and cannot change the purse.
  if (!amount) return false;
  BigNumber coins = Purse::Get().coins;
  return coins.IsBiggerThan(*amount);
}

float BonusOf(int id) {
  auto it = GameTables::Get().MistMap.find(id);
  // An id missing from the table counts as no bonus, which also covers the time before the first
  // mist.
  return it == GameTables::Get().MistMap.end() ? 0.0f : it->second.Bonus;
}

void Show(engine::Node* n, bool on) {
  // Skips nodes that are absent or already in the wanted state, so frequent callers such as
  // UpdateSubProgress cause no needless switching.
  if (n && n->activeSelf() != on) n->SetActive(on);
}
}  // namespace

RebornController* RebornController::Instance() { return gInstance; }

void RebornController::Awake() {
  gInstance = this;
  // A tap on a planet lock turns the planet to the next mist.
  ClickLock::tapped.Connect(lifeToken(), [this] { FocusMist(); });
  // Every coin change moves the bar towards the next price.
  Wallet::changed.Connect(lifeToken(), [this](Currency c) {
    if (c == Currency::Coins) UpdateSubProgress();
  });
}

void RebornController::Start() {
  // Tells SetPlanet that Start has passed. A planet set earlier waits for the Init below, and one
  // set later runs Init itself.
  isstart = true;
  Init();
}

void RebornController::OnDestroy() {
  // Another controller may have woken before this one goes, and its pointer must then stay.
  if (gInstance == this) gInstance = nullptr;
}

void RebornController::SetPlanet(SphereRotator* rotator, engine::Node* mists, engine::Node* lock) {
  sphereRotator = rotator;
  Mists = mists;
  MistLock = lock;
  // Passes on the panel as it is now, so the screen has to be built before the planet is set.
  if (rotator) rotator->statisticsPanel = StatPanel;
  if (isstart) Init();
}

void RebornController::Init() {
  // Eras 1 to 4 use sprites 0 to 3. The clamp keeps an era outside that range from reading past
  // the array.
  if (ImageEra) ImageEra->sprite = EraSprites[static_cast<size_t>(std::clamp(D::CurEra(), 1, 4) - 1)];
  UpdateProgress();
  ShowMists();
}

void RebornController::ShowMists() {
  if (!Mists) return;
  const int u = D::GetUnlockedMistCount(), n = D::GetMistCountOfEra(D::CurEra());
  const auto& children = Mists->children();
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With 3 of 10 mists unlocked, children 3 to 9 are shown. Those before are cleared, and those
    // from 10 on do not belong to the era.
    children[i]->SetActive(u <= index && index < n);
  }
}

void RebornController::UpdateProgress() {
  const int u = D::GetUnlockedMistCount(), n = D::GetMistCountOfEra(D::CurEra());
  const std::string text =
      StringExtensions::Localize("small_game_label_29") +
      StringExtensions::Format("{0}/{1}", {std::to_string(u), std::to_string(n)});
  if (TextMistProgress) TextMistProgress->SetText(text);
  if (TextMistProgressInStat) TextMistProgressInStat->SetText(text);
  if (MistProgress) MistProgress->fillAmount = n > 0 ? static_cast<float>(u) / static_cast<float>(n) : 0.0f;
  _price = D::GetMistUpgradePrice(-1);
  _halfPrice.reset();
  // Only the number is halved and the units stay: 3 with units 2 becomes 1.5 with units 2.
  if (_price) _halfPrice = BigNumber(_price->number * 0.5, _price->units);
  // Must come after both prices are renewed, because it compares the coins with them.
  UpdateSubProgress();
  Show(MistLock, u != n);
  Show(BtnNextMist, u != n);
  // All mists gone and an era to come: the badge says the planet can evolve.
  const bool ready = n > 0 && u == n && D::CurEra() < D::MaxEra;
  // Plays only on a change of state, so a pulse already running is not started again at each
  // update.
  if (eraBadge && (eraBadge->state() == "pulse") != ready) eraBadge->Play(ready ? "pulse" : "");
}

// Gives the filled part of the price bar. Each step of units is a factor of 1000: 500 with units 1
// against 2 with units 2 is 250 times 0.001, so 0.25.
float RebornController::Fraction(const BigNumber& coins, const BigNumber& price) {
  BigNumber p = price;
  if (!p.IsBiggerThan(coins)) return 1.0f;
  // Guards the division below: a price of zero or less counts as reached.
  if (price.number <= 0) return 1.0f;
  const float power = std::pow(1000.0f, static_cast<float>(coins.units - price.units));
  return std::clamp(static_cast<float>(coins.number / price.number) * power, 0.0f, 1.0f);
}

void RebornController::UpdateSubProgress() {
  // The last mist gone: a hint still up (or about to come back) has nothing left to clear.
  if (isopen && D::IsEraComplete()) {
    Show(UnlockPanel, false);
    CancelHint();
  }
  const bool halfReached = CoinsReach(_halfPrice);
  // While the hint cycle runs and half the price is still within reach, a coin change must not
  // start its timers over.
  if (isopen && halfReached) return;
  // With no next price the bar is emptied and the hint cycle ends.
  if (!_price) {
    if (MistSubProgress) MistSubProgress->fillAmount = 0;
    Show(UnlockPanel, false);
    CancelHint();
    AdjustPriceBtn();
    return;
  }
  BigNumber coins = Purse::Get().coins;
  // Coins and price are balanced as local copies, so the purse and the stored price keep their own
  // form.
  coins.BalanceUnits();
  BigNumber price = *_price;
  price.BalanceUnits();
  if (MistSubProgress) MistSubProgress->fillAmount = Fraction(coins, price);
  if (D::IsEraComplete()) {
    Show(UnlockPanel, false);
    AdjustPriceBtn();
    return;
  }
  if (halfReached) SetHintText();
  Show(UnlockPanel, halfReached);
  AdjustPriceBtn();
  if (halfReached) {
    // Stands for the whole cycle, pauses included, and not just for the time the panel is visible.
    isopen = true;
    StopRoutine(close_);
    close_ = StartRoutine(CallLater(kHintFirst, &RebornController::closeunlock));
  } else {
    // The coins have dropped below half the price, so a hint waiting to come back is called off as
    // well.
    CancelHint();
  }
}

void RebornController::SetHintText() {
  // Coins change with every lap: the text is looked up and set only when it shows.
  if (!unlockpanel_text) return;
  std::string text = StringExtensions::Localize("unlock_miwu");
  if (unlockpanel_text->text() != text) unlockpanel_text->SetText(std::move(text));
}

void RebornController::CancelHint() {
  isopen = false;
  // A handle of 0 means no routine is waiting. With neither timer set there is nothing to stop.
  if (close_ == 0 && open_ == 0) return;
  StopRoutine(close_);
  StopRoutine(open_);
  close_ = open_ = 0;
}

// Waits and then calls the given method once. closeunlock and openunlock start each other through
// it, which makes the hint blink in and out.
engine::Routine RebornController::CallLater(float seconds, void (RebornController::*fn)()) {
  co_await engine::WaitSeconds{seconds};
  (this->*fn)();
}

void RebornController::AdjustPriceBtn() {
  // "Pay in full" answers every press; short of coins it is dimmed and says so when pressed.
  if (BtnFull) {
    BtnFull->interactable = true;
    if (auto* img = BtnFull->GetComponent<engine::Image>())
      img->color = CoinsReach(_price) ? engine::Color{1, 1, 1, 1} : engine::Color{0.6f, 0.6f, 0.6f, 1};
  }
  // Enabled when either amount is in reach. Unlike the full-price button, it is really switched
  // off when the coins are short.
  if (BtnHalf) BtnHalf->interactable = CoinsReach(_price) || CoinsReach(_halfPrice);
}

void RebornController::closeunlock() {
  // Runs from within the routine that this handle names, so the handle is dropped before the next
  // timer is stored.
  close_ = 0;
  Show(UnlockPanel, false);
  open_ = StartRoutine(CallLater(kHintPause, &RebornController::openunlock));
}

void RebornController::openunlock() {
  open_ = 0;
  // The hint stays away while the player is already looking at the mist's info, or when the era
  // has no mist left.
  if ((MistInfo && MistInfo->activeSelf()) || D::IsEraComplete()) return;
  SetHintText();
  Show(UnlockPanel, true);
  close_ = StartRoutine(CallLater(kHintAgain, &RebornController::closeunlock));
}

// Puts the current era in the middle where it can. Era 1 gives 1 and stands at the left, era 3
// gives 2 if the upper bound allows, and that bound keeps the third badge within MaxEra.
int RebornController::FirstShownEra() { return std::clamp(D::CurEra() - 1, 1, D::MaxEra - 2); }

void RebornController::ShowThreeEras(const std::array<engine::Image*, 3>& points,
                                     const std::array<engine::Image*, 3>& eras,
                                     const std::array<engine::Text*, 3>& names, engine::Image* left,
                                     engine::Image* right, float currentFill) const {
  const int b = FirstShownEra(), cur = D::CurEra();
  // Both bars are emptied first, because the loop fills only those next to a past or current era.
  if (right) right->fillAmount = 0;
  if (left) left->fillAmount = 0;
  for (int i = 0; i < 3; ++i) {
    const int e = b + i;
    if (eras[i]) eras[i]->sprite = EraSprites[static_cast<size_t>(e - 1)];
    if (names[i]) names[i]->SetText(StringExtensions::Localize("era_name" + std::to_string(e)));
    engine::Image* m = points[i];
    if (!m) continue;
    engine::Node* mark = m->node();
    // The halo is taken as the marker's first child, and a marker without children is simply drawn
    // without one.
    engine::Node* halo = mark->children().empty() ? nullptr : mark->children().front().get();
    if (e < cur) {
      mark->SetActive(true);
      m->sprite = PointCyan;
      if (halo) halo->SetActive(false);
      // A past era in the row means the way to the middle badge is done, so the left bar is full.
      if (left) left->fillAmount = 1;
    } else if (e == cur) {
      mark->SetActive(true);
      m->sprite = PointOrange;
      if (halo) halo->SetActive(true);
      // Era 1 stands at the left, so its progress runs along the left bar. Later eras use the
      // right one: in era 2 at half, the left bar is full and the right one at 0.5.
      if (engine::Image* bar = e == 1 ? left : right) bar->fillAmount = currentFill;
    } else {
      mark->SetActive(false);
    }
  }
}

void RebornController::ShowStatPanel() {
  const int u = D::GetUnlockedMistCount(), n = D::GetMistCountOfEra(D::CurEra());
  // A complete era that can still evolve leads to the rebirth pop-up, and the panel stays closed.
  // Past era 3 the panel opens even when complete.
  if (u == n && D::CurEra() <= 3) {
    if (rebornPopup) rebornPopup->ShowOverview();
    return;
  }
  Show(StatPanel, true);
  ShowThreeEras(PointsInProgress, ThreeEras, EraNames, LeftProgress, RightProgress,
                n > 0 ? static_cast<float>(u) / static_cast<float>(n) : 0.0f);
}

void RebornController::FocusMist() {
  const int u = D::GetUnlockedMistCount();
  if (!Mists || u >= static_cast<int>(Mists->children().size()) || D::IsEraComplete()) return;
  if (sphereRotator) {
    // The planet is held still while the info panel is open. HideMistInfo turns the rotator on
    // again.
    sphereRotator->SetEnabled(false);
    engine::Node* planet = sphereRotator->node();
    CarGameManager* gm = CarGameManager::Instance();
    engine::Camera* cam = gm && gm->MainCamera ? gm->MainCamera : engine::Camera::Main();
    if (cam) {
      // Turn the planet about its centre until the next mist faces the camera.
      const glm::vec3 centre = planet->WorldPosition();
      const glm::vec3 v = glm::normalize(Mists->children()[static_cast<size_t>(u)]->WorldPosition() - centre);
      const glm::vec3 c = glm::normalize(cam->node()->WorldPosition() - centre);
      // The cross product gives the axis that carries the mist's direction onto the camera's, and
      // the dot product gives the angle. The clamp is needed because rounding can push the dot
      // product just past 1, where acos has no result.
      const glm::vec3 axis = glm::cross(v, c);
      const float angle = std::acos(std::clamp(glm::dot(v, c), -1.0f, 1.0f));
      // Nearly parallel directions give an axis too short to normalise, so the planet is left as
      // it stands.
      if (glm::length(axis) > 1e-5f)
        planet->localRotation = glm::angleAxis(angle, glm::normalize(axis)) * planet->localRotation;
    }
  }
  ShowMistInfo();
  Show(UnlockPanel, false);
}

int RebornController::BonusStep(float newShare, float oldShare) {
  // Rounded before the cast, so a small float error cannot cost a percent: 0.25 over 0.1 gives 15.
  return static_cast<int>(std::nearbyint((newShare - oldShare) * 100.0f));
}

void RebornController::ShowMistInfo() {
  // Keeps a second opening without a close between from registering the ad callbacks twice.
  if (!_eventRegistered) {
    ads_.Listen(AdPlace::UnlockMist, [this]() { OnRewardedAdCompleted(); }, [this]() { OnRewardedAdSkipped(); });
    _eventRegistered = true;
  }
  Show(MistInfo, true);
  const int next = D::GetNextMistId(-1);
  if (TextMistName) TextMistName->SetText(StringExtensions::Localize("mist_name" + std::to_string(next)));
  if (D::CurMistId() > 0) oldbuff = BonusOf(D::CurMistId());
  // Both bonuses are kept in fields because ShowBonusPrompt works out the announced step from them
  // after the purchase.
  newbuff = BonusOf(next);
  // The figure the HUD's "Income" shows, now and once this mist is bought.
  if (TextOldBuff) TextOldBuff->SetText(IncomeFactor::Percent(IncomeFactor::WithMistBonus(oldbuff)));
  if (TextNewBuff) TextNewBuff->SetText(IncomeFactor::Percent(IncomeFactor::WithMistBonus(newbuff)));
  // Without a price the text is cleared, so the price of an earlier mist does not linger.
  if (TextFullPrice) TextFullPrice->SetText(_price ? _price->ToString() : std::string());
  if (TextHalfPrice) TextHalfPrice->SetText(_halfPrice ? _halfPrice->ToString() : std::string());
  AdjustPriceBtn();
}

void RebornController::HideMistInfo() {
  Show(MistInfo, false);
  if (_eventRegistered) {
    // Ad answers are wanted only while the panel is open. Clearing the flag lets the next
    // ShowMistInfo register again.
    ads_.Stop();
    _eventRegistered = false;
  }
  if (sphereRotator) sphereRotator->SetEnabled(true);
}

void RebornController::UnlockMist(bool hasDiscount) {
  // The hint cycle of this mist ends here; the progress below starts the next mist's own.
  CancelHint();
  const std::optional<BigNumber> cost = hasDiscount ? _halfPrice : _price;
  // Only the full-price button is refused this way.
  if (!hasDiscount && cost && !CoinsReach(cost)) {
    // The panel stays: the player sees the price and why it is not paid.
    RefusedPress::Answer(BtnFull ? BtnFull->node() : nullptr, "NoMoreCoin");
    return;
  }
  if (cost && CoinsReach(cost)) {
    Wallet::Change(Currency::Coins, "-", *cost);
    D::UnlockMist();
    // Shown as bought at once, so committed with this frame like every purchase.
    ManagerUserInfo::SaveData();
    // Reads the counts and the price after the unlock, so the bar, the lock and the hint already
    // refer to the next mist.
    UpdateProgress();
    // The info panel goes before the pop-up comes, so that the pop-up keeps the window flags.
    HideMistInfo();
    const int u = D::GetUnlockedMistCount();
    if (D::IsEraComplete() && D::CurEra() <= 3 && rebornPopup) rebornPopup->ShowOverview();
    // The count now includes the mist just bought, so its node is one below it: after the third
    // purchase, child 2 is hidden.
    if (Mists && u >= 1 && u - 1 < static_cast<int>(Mists->children().size()))
      Mists->children()[static_cast<size_t>(u - 1)]->SetActive(false);
  } else {
    UpdateSubProgress();
  }
  HideMistInfo();
  ShowBonusPrompt();
}

void RebornController::ShowBonusPrompt() {
  if (!prompt || !pre) return;
  // One announcement at a time: a quick second purchase replaces the first.
  if (engine::Node* last = pre->Find("MistPrompt")) {
    // Renamed before it is destroyed, so a search by name cannot return the old prompt if its node
    // lingers.
    last->SetName("MistPromptGone");
    last->Destroy();
  }
  engine::Node* copy = pre->AddUIChild("MistPrompt");
  // The pattern's own node sits under an inactive parent, so its place and style are copied to a
  // new node under the visible bar.
  copy->rect = prompt->node()->rect;
  copy->localPosition = prompt->node()->localPosition;
  auto* t = copy->AddComponent<engine::Text>();
  t->fontSize = prompt->fontSize;
  t->bold = prompt->bold;
  t->color = prompt->color;
  t->outlineColor = prompt->outlineColor;
  t->SetText(StringExtensions::Localize("small_game_label_31") + std::to_string(BonusStep(newbuff, oldbuff)) + "%");
  auto& tweens = engine::Engine::Instance().tweens();
  tweens.MoveLocal(copy, copy->localPosition + glm::vec3(0, 90, 0), kPromptSeconds);
  // The same duration as the move above, so the prompt goes when it has finished rising by 90.
  tweens.DelayedCall(kPromptSeconds, [copy] { copy->Destroy(); }, copy);
}

void RebornController::UnlockMistByWatchAd() {
  // The answer comes back through the callbacks ShowMistInfo registered, so the info panel must
  // still be open.
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowRewardAd(std::string(AdPlace::UnlockMist));
}

void RebornController::OnRewardedAdCompleted() {
  // The music is started again here and in the skipped case, so either way out of the ad brings it
  // back.
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  GameFlags::isAd = false;
  UnlockMist(true);
}

void RebornController::OnRewardedAdSkipped() {
  GameFlags::isAd = false;
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
}

// Moves the lock each frame to just above the next mist, so it follows while the planet turns.
void RebornController::LateUpdate() {
  if (!MistLock || !MistLock->activeSelf() || !Mists) return;
  CarGameManager* gm = CarGameManager::Instance();
  if (!gm || !gm->MainCamera || !gm->MainCamera->isActiveAndEnabled()) return;
  const int u = D::GetUnlockedMistCount();
  // When every child is cleared, the count equals their number and no mist is left to follow.
  if (u < 0 || u >= static_cast<int>(Mists->children().size())) return;
  MistLock->SetWorldPosition(Mists->children()[static_cast<size_t>(u)]->WorldPosition() + glm::vec3(0, kLockHeight, 0));
}

}  // namespace game
