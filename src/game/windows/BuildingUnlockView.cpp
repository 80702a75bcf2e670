/*
 * Shows the newly reached animal and pays its coin reward once, plain or doubled. OnShown clears
 * the flags, listens for the ad and calls InitView, which loads the animal, fixes both amounts and
 * marks an untaken reward as open. The two buttons and the ad listener meet in Pay, guarded by
 * paid_. UnlockReward keeps the state per level, 0 for open and 1 for taken, while paid_ covers
 * the current opening; Close then leads to OnHidden, which may announce a new feature.
 */
#include "game/windows/BuildingUnlockView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/BuildRow.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/windows/RateGameManager.h"
#include "game/windows/UnlockReward.h"

namespace game {

using namespace hud;

// Creates the window hidden, with the animal's texts and picture left empty for InitView to fill.
// InitView and OnHidden rely on the pointers stored here, so a dropped widget has to be followed
// up there.
engine::Node* BuildingUnlockView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("buildingUnlock");
  auto* v = win->AddComponent<BuildingUnlockView>();
  engine::Node* panel = WindowFrame(win, LocalText("UnlockTitle"), {620, 940}, nullptr, [v]() { v->Close(); });
  panel->Find("BtnClose")->SetName("UnlockClose");
  engine::Image* rays = Picture(panel, "rays", "ui/rays", {0, 250}, {400, 400});
  rays->color = engine::Color::Rgb(255, 220, 120, 0.8f);
  v->rays = rays->node();
  v->center = Picture(panel, "center", "", {0, 250}, {230, 230});
  v->animalName = Label(panel, "animalName", "", {0, 95}, {520, 56}, 40, Palette::kInk);
  v->animalDes = Label(panel, "animalDes", "", {0, 40}, {520, 50}, 24, engine::Color::Rgb(110, 80, 60));
  Picture(panel, "SpeedIcon", "ui/speed", {-200, -20}, {36, 36});
  v->progressSpeed = Bar(panel, "progressSpeed", {30, -20}, {380, 24}, engine::Color::Rgb(80, 170, 250));
  Picture(panel, "IncomeIcon", "ui/income", {-200, -62}, {36, 36});
  v->progressIncome = Bar(panel, "progressIncome", {30, -62}, {380, 24}, engine::Color::Rgb(250, 190, 60));
  v->des1 = Label(panel, "des1", "", {0, -125}, {540, 60}, 24, engine::Color::Rgb(110, 80, 60));
  v->des1->node()->SetActive(false);

  engine::Button* ad = MakeButton(panel, "UnlockAd", "ui/button_green", {0, -230}, {420, 100}, [v]() { v->WatchAdToGetReward(); });
  Picture(ad->node(), "Icon", "ui/ad", {-160, 0}, {56, 56});
  Picture(ad->node(), "Coin", "ui/coin", {-90, 0}, {44, 44});
  v->rewardValue = Label(ad->node(), "rewardValue", "", {40, 0}, {220, 70}, 36);
  engine::Image* x2 = Panel(ad->node(), "X2", {185, 40}, {70, 44}, engine::Color::Rgb(230, 70, 60));
  x2->cornerRadius = 14;
  Label(x2->node(), "X2Text", "x2", {0, 0}, {66, 40}, 26);
  engine::Button* claim = MakeButton(panel, "UnlockClaim", "ui/button_yellow", {0, -350}, {320, 84}, [v]() { v->ClaimReward(); });
  Picture(claim->node(), "Coin", "ui/coin", {-100, 0}, {40, 40});
  v->claimValue = Label(claim->node(), "claimValue", "", {30, 0}, {220, 60}, 30);

  // The guide's line of the moment, over the window's top.
  engine::Image* box = Panel(win, "UnlockDialog", {0, -515}, {600, 100}, engine::Color::Rgb(255, 255, 255, 0.95f));
  box->cornerRadius = 26;
  v->dialogText = Label(box->node(), "UnlockDialogText", "", {0, 0}, {560, 96}, 24, Palette::kInk);
  v->dialogBox = box->node();
  win->SetActive(false);
  return win;
}

// The resets come before InitView, which may turn paid_ back on for a level already rewarded.
void BuildingUnlockView::OnShown() {
  isShowCon = isLevelBiggerSix = false;
  paid_ = false;
  ads_.Listen(AdPlace::BuildUnlockReward,
      [this]() {
        SoundManager::ResumeBGM();
        GameFlags::isAd = false;
        // rewardBig is read when the ad ends, not when the listener is set up, so it holds the
        // amount InitView works out later.
        Pay(rewardBig);
      },
      [this]() {
        GameFlags::isAd = false;
        SoundManager::ResumeBGM();
      });
  // Shown by the merge that reached the level, after it became the highest one.
  InitView(PlayerProgress::Get().getMaxBuildLv);
}

// A level below 1 leaves the window's contents and unlockLevel untouched.
void BuildingUnlockView::InitView(int level) {
  if (level < 1) return;
  AppsflyerMgr::TrackEvent("carlevel_" + std::to_string(level), "1");
  unlockLevel = level;
  // A level whose reward was taken before pays nothing again.
  paid_ = UnlockReward::State(level) == 1;
  buildConfigInfo = BuildRow::Of(level);
  animalName->SetText(LocalText("Building" + std::to_string(level)));
  animalDes->SetText(LocalText("BuildingDesc" + std::to_string(level)));
  // Open from now on: taken here, or offered again in the handbook.
  if (!paid_) UnlockReward::SetState(level, 0);
  center->sprite = MainHud::AnimalIconOf(level);
  // The bars take fractions from 0 to 1; a table value of 1.3 fills the bar just as 1 does.
  progressSpeed->fillAmount = std::clamp(CarGlobalKeyValue::GetFloatDataByKey(buildConfigInfo, "Speed", 0), 0.0f, 1.0f);
  progressIncome->fillAmount = std::clamp(CarGlobalKeyValue::GetFloatDataByKey(buildConfigInfo, "Earnings", 0), 0.0f, 1.0f);
  // Both amounts are fixed at opening, so Pay hands out what the labels show. A claim of 1.5 gives
  // 3 for the ad in the same units.
  claimBig = UnlockReward::Claim(level);
  rewardBig = BigNumber(claimBig.number * 2, claimBig.units);
  rewardValue->SetText("+" + rewardBig.ToString());
  claimValue->SetText("+" + claimBig.ToString());
  if (SoundManager* s = SoundManager::Instance()) s->SoundAnimal(level);
  isShowCon = PlayerProgress::Get().getMaxBuildLv == 8 || PlayerProgress::Get().getMaxBuildLv == 10;
  dialogText->SetText(LocalText("unlock_dialog_" + std::to_string(engine::Random::Range(1, 4))));
  dialogBox->SetActive(true);
  des1->node()->SetActive(PlayerProgress::Get().getMaxBuildLv > 5);
  if (PlayerProgress::Get().getMaxBuildLv > 5) des1->SetText(LocalText("small_game_label_1"));
  isLevelBiggerSix = level > 5;
}

void BuildingUnlockView::Update() {
  // Fifteen degrees a second whatever the frame rate, so one full turn takes 24 seconds.
  if (rays) rays->SetLocalEuler(rays->LocalEuler() + glm::vec3(0, 0, -15.0f * engine::Time::deltaTime));
}

void BuildingUnlockView::ClaimReward() {
  SoundManager::ResumeBGM();
  GameFlags::isAd = false;
  Pay(claimBig);
}

// Just asks for the ad; the payment comes from the listener set in OnShown once the ad is
// completed.
void BuildingUnlockView::WatchAdToGetReward() {
  if (paid_ || GameFlags::isAd) return;
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::BuildUnlockReward));
}

void BuildingUnlockView::Pay(const BigNumber& amount) {
  // A second tap, or an ad ending after the claim, pays nothing more.
  if (paid_ || unlockLevel < 1) return;
  // Set first so that nothing called below can pay a second time.
  paid_ = true;
  // `amount` may refer to rewardBig, which OnHidden sets to zero when the window closes; without
  // this copy the prompt after Close could read 0.
  const BigNumber paid = amount;
  UnlockReward::SetState(unlockLevel, 1);
  Wallet::Change(Currency::Coins, "+", paid);
  Close();
  if (MainHud* hud = MainHud::Instance()) hud->ShowPrompt(0, paid.ToString());
  RateGameManager::OfferAfterUnlock(PlayerProgress::Get().getMaxBuildLv);
}

void BuildingUnlockView::OnHidden() {
  ads_.Stop();
  dialogBox->SetActive(false);
  rewardBig = BigNumber(0, 0);
  // A level-up waiting behind this window announces the feature itself when it closes.
  MainHud* hud = MainHud::Instance();
  if (isShowCon && hud && !hud->LevelUpQueued()) {
    // The highest level is read again here, so a rise since InitView, say from 8 to 9, drops the
    // announcement.
    if (PlayerProgress::Get().getMaxBuildLv == 8)
      hud->ShowCongratulationViewWithIcon(SpriteDaily, LocalText("UnlockQuest"), 100, 100, false);
    else if (PlayerProgress::Get().getMaxBuildLv == 10)
      hud->ShowCongratulationViewWithIcon(SpriteTime, LocalText("UnlockBoosts"), 100, 100, false);
  }
}

}  // namespace game
