/*
 * Shows and pays the coins earned while the game was closed. OnShown reads the base income once
 * and keeps it, so the labels and the later payment come from the same figure. The claim button
 * and a completed ad both go through GetReward, which pays and then closes, while OnHidden pays
 * the claim if nothing has been paid yet. isGetOffline ties these paths together: Pay raises it,
 * and both GetReward and OnHidden check it, so one showing pays once.
 */
#include "game/windows/CarOfflineWindowView.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/board/MainGame.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/effects/FlyCoins.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/state/OfflineEarnings.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"
#include "game/state/TimeText.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"

namespace game {

namespace {
using namespace hud;

// "2h5min", "3min20s", "40s" in the language's own units.
std::string Duration(long long t) {
  const auto part = [](long long n, const char* unit) { return std::to_string(n) + LocalText(unit); };
  // Keeps the two largest units and drops the rest: 7530 seconds gives 2 hours and 330 / 60 = 5
  // minutes, without the last 30 seconds. A zero second part is still written, so 3600 reads as 1
  // hour 0 minutes.
  if (t >= 3600) return part(t / 3600, "time_hour") + part(t % 3600 / 60, "time_min");
  if (t >= 60) return part(t / 60, "time_min") + part(t % 60, "time_second");
  return part(t, "time_second");
}

// Works only on buttons made by AmountButton, which names the label after the button plus
// "Caption"; the lookup is not checked for null, so both must use the same suffix.
engine::Text* Caption(engine::Button* b) { return b->node()->Find(b->node()->name() + "Caption")->GetComponent<engine::Text>(); }

engine::Button* AmountButton(engine::Node* parent, const std::string& name, const std::string& sprite,
                             const std::string& icon, const std::string& badge, glm::vec2 pos,
                             std::function<void()> onClick) {
  engine::Button* b = MakeButton(parent, name, sprite, pos, {250, 96}, std::move(onClick));
  Picture(b->node(), "Icon", icon, {-88, 0}, {52, 52});
  Label(b->node(), name + "Caption", "0", {24, 0}, {180, 60}, 28);
  Label(b->node(), name + "Badge", badge, {0, 66}, {220, 34}, 24, Palette::kGold);
  return b;
}
}  // namespace

engine::Node* CarOfflineWindowView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild(kName);
  auto* view = win->AddComponent<CarOfflineWindowView>();
  // Sits on the window's own node because ShowEffect fetches it from there with GetComponent.
  auto* fly = win->AddComponent<FlyCoins>();
  // The coins burst out across the claim button before they fly to the counter.
  fly->xRange = {-90, 90};
  fly->yRange = {-30, 30};
  engine::Node* panel = WindowFrame(win, LocalText("offline_title"), {620, 800}, nullptr, [view]() { view->Close(); });
  Picture(panel, "Icon", "ui/offline", {0, 250}, {130, 130});
  view->awayText = Label(panel, "awayText", "", {0, 150}, {560, 70}, 26, Palette::kInk);
  Picture(panel, "CoinIcon", "ui/coin", {-150, 70}, {70, 70});
  view->TextUnitIncome = Label(panel, "TextUnitIncome", "0", {40, 70}, {320, 70}, 46, Palette::kGold);
  view->earnedText = Label(panel, "earnedText", "", {0, 5}, {560, 40}, 24, Palette::kInk);
  view->boostsText = Label(panel, "boostsText", "", {0, -75}, {560, 100}, 22, Palette::kInk);
  engine::Button* claim = AmountButton(panel, "getByDiamondButton", "ui/button_yellow", "ui/coin", LocalText("offline_claim"),
                                       {-140, -260}, [view]() { view->BtnBuyCallBack(); });
  view->getByDiamondButton = claim->node();
  view->incomeText = Caption(claim);
  engine::Button* ad = AmountButton(panel, "getByAdButton", "ui/button_green", "ui/ad", LocalText("offline_ad"),
                                    {140, -260}, [view]() { view->BtnAdCallBack(); });
  view->getByAdButton = ad->node();
  view->TextAdIncome = Caption(ad);
  win->SetActive(false);
  return win;
}

void CarOfflineWindowView::OnShown() {
  // Arms the payment again for this showing; if it stayed true from the last one, GetReward would
  // return at once and OnHidden would skip the claim.
  isGetOffline = false;
  income = OfflineEarnings::BaseIncome();
  // The factors 2 and 8 here must match those passed to GetReward and Pay, or the labels would
  // promise another amount. A base number of 1.5 gives 3 for the claim and 12 for the ad, in the
  // same units.
  const std::string claim = BigNumber(income.number * 2, income.units).ToString();
  if (incomeText) incomeText->SetText(claim);
  if (TextAdIncome) TextAdIncome->SetText(BigNumber(income.number * 8, income.units).ToString());
  if (TextUnitIncome) TextUnitIncome->SetText(claim);
  if (awayText) awayText->SetText(AwayLine(SessionCounters::Get().offLineTimeSec, OfflineEarnings::awaySeconds));
  if (earnedText)
    earnedText->SetText(StringExtensions::Format(LocalText("offline_earned"), {BigNumber(income).ToString()}));
  if (boostsText) boostsText->SetText(BoostsLine());
  AdsManagerScript::RequestRewardedAdLoad();
  // The listener is active from here until OnHidden stops it, so its callbacks are tied to the
  // time the window is up.
  ads_.Listen(AdPlace::Offline, [this]() { OnRewardedAdCompleted(); }, [this]() { OnRewardedAdSkipped(); });
}

void CarOfflineWindowView::OnHidden() {
  // Closing it any other way, or the game going to the background, pays the claim.
  if (!isGetOffline) Pay(2);
  ads_.Stop();
}

// Pays nothing itself: Close leads to OnHidden, which does. The check keeps a window that is
// already hidden out of this.
void CarOfflineWindowView::OnApplicationQuit() {
  if (node()->activeInHierarchy()) Close();
}

// Pay must come before Close, because the flag it raises is what stops OnHidden from adding the
// double claim on top.
void CarOfflineWindowView::GetReward(int coefficient) {
  if (isGetOffline) return;
  Pay(coefficient);
  Close();
}

void CarOfflineWindowView::Pay(int coefficient) {
  isGetOffline = true;
  const BigNumber pay(income.number * coefficient, income.units);
  Wallet::Change(Currency::Coins, "+", pay);
  OfflineEarnings::Claimed();
  ShowEffect();
  if (MainHud* hud = MainHud::Instance()) hud->ShowPrompt(0, BigNumber(pay).ToString());
}

// Decoration only: the wallet has already been changed by now, so a missing HUD or component costs
// the animation and not the coins.
void CarOfflineWindowView::ShowEffect() {
  MainHud* hud = MainHud::Instance();
  auto* fly = GetComponent<FlyCoins>();
  if (!fly || !hud || !hud->CoinRef || !getByDiamondButton) return;
  fly->InstanceFxCoins(getByDiamondButton->WorldPosition(), hud->CoinRef->WorldPosition(), 10, nullptr);
}

void CarOfflineWindowView::ShowRewardedAd() {
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::Offline));
}

// GetReward comes last because it closes the window, which also stops this listener. If the income
// was already paid, it does nothing, though the daily task has still been counted.
void CarOfflineWindowView::OnRewardedAdCompleted() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  GameFlags::isAd = false;
  if (PlayerProgress::Get().getMaxBuildLv > 7)
    if (MainGame* g = MainGame::Instance()) g->UpdateDailyTask("1901");
  GetReward(8);
}

// Pays nothing and leaves the window open, so the player can still take the claim or try the ad
// again.
void CarOfflineWindowView::OnRewardedAdSkipped() {
  GameFlags::isAd = false;
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
}

// The second line appears only when less time was counted than really passed: 36000 seconds away
// with 7200 counted shows both durations, while equal values show one line.
std::string CarOfflineWindowView::AwayLine(long long counted, long long away) {
  std::string line = StringExtensions::Format(LocalText("offline_away"),
                                              {Duration(away)});
  if (away > counted)
    line += "\n" + StringExtensions::Format(LocalText("offline_capped"),
                                            {Duration(counted)});
  return line;
}

std::string CarOfflineWindowView::BoostsLine() {
  // Boost time only runs while the game does: what was left at the last exit is still there.
  std::string kept;
  const std::string join = LocalText("ListJoin");
  auto add = [&join](std::string& list, const std::string& item) {
    // Joins from the left, two at a time: A and B become one text, which is then joined with C.
    // The "ListJoin" pattern therefore needs just two places, however long the list grows.
    list = list.empty() ? item : StringExtensions::Format(join, {list, item});
  };
  if (BoostState::Get().buffSpeedTime > 0)
    add(kept, LocalText("BoostSpeedName") + " " + TimeText::Clock(BoostState::Get().buffSpeedTime, false));
  if (BoostState::Get().buffIncomeTime > 0)
    add(kept, LocalText("BoostIncomeName") + " " + TimeText::Clock(BoostState::Get().buffIncomeTime, false));
  if (BoostState::Get().buffAutoMergeTime > 0)
    add(kept, LocalText("BoostAutoName") + " " + TimeText::Clock(BoostState::Get().buffAutoMergeTime, false));
  std::string line = kept.empty() ? LocalText("offline_no_boosts") : StringExtensions::Format(LocalText("offline_boosts_kept"), {kept});
  std::string free;
  // Only the speed and auto-merge boosts are checked for a free grant; when neither is ready, the
  // extra line is left out.
  if (BoostGrants::FreeGrantReady("LastSpeedUpFreeTime")) add(free, LocalText("BoostSpeedName"));
  if (BoostGrants::FreeGrantReady("LastAutoMergeFreeTime")) add(free, LocalText("BoostAutoName"));
  if (!free.empty()) line += "\n" + StringExtensions::Format(LocalText("offline_free_ready"), {free});
  return line;
}

}  // namespace game
