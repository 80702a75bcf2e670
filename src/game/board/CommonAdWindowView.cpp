/*
 * Runs a window that gives one of two rewards, chosen by type, in exchange for diamonds or a
 * watched ad. SetData picks the matching title and picture, and ad results are listened for from
 * OnShown until OnHidden. A purchase and a completed ad both start GetReward, which grants the
 * reward, announces it in a banner and closes the window.
 */
#include "game/board/CommonAdWindowView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"
#include "game/windows/WindowFlags.h"

namespace game {

void CommonAdWindowView::SetData(int t) {
  // The type doubles as an index into titles and types; a value outside a list hides all of its
  // entries.
  type = t;
  for (size_t i = 0; i < titles.size(); ++i)
    if (titles[i]) titles[i]->SetActive(static_cast<int>(i) == type);
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i]) types[i]->SetActive(static_cast<int>(i) == type);
  if (price) price->SetText(priceDiamond.ToString());
}

void CommonAdWindowView::OnShown() {
  // Entries left from an earlier showing would be announced again.
  showBannerTypes.clear();
  ads_.Listen([this] { OnRewardedAdCompleted(); }, [this] { OnRewardedAdSkipped(); });
}

void CommonAdWindowView::OnHidden() { ads_.Stop(); }

void CommonAdWindowView::Update() {
  // The effects step aside while another layer is open. The activeSelf checks limit SetActive to
  // frames where the state really changes.
  const bool otherLayer = WindowFlags::isOtherLayerOpen;
  if (!otherLayer) {
    if (type >= 0 && type < static_cast<int>(types.size()) && types[type] && !types[type]->activeSelf())
      types[type]->SetActive(true);
    if (effectBg && !effectBg->activeSelf()) effectBg->SetActive(true);
    if (effectBtn && !effectBtn->activeSelf()) effectBtn->SetActive(true);
  } else {
    if (effectBg && effectBg->activeSelf()) effectBg->SetActive(false);
    if (effectBtn && effectBtn->activeSelf()) effectBtn->SetActive(false);
  }
}

void CommonAdWindowView::BtnBuyCallBack() {
  CanvasManager* hud = CanvasManager::Instance();
  SoundManager* sound = SoundManager::Instance();
  if (DataManager::diamond.IsBiggerThan(priceDiamond)) {
    if (sound) sound->SoundPayCash();
    // The price is taken before the routine starts, so the reward is already paid for when it is
    // granted.
    Wallet::Change(Currency::Diamond, "-", priceDiamond);
    StartRoutine(GetReward());
    return;
  }
  if (sound) sound->SoundUIClick();
  // Without a diamond store in the scene the player at least learns why nothing happened.
  if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
  else if (hud) hud->ShowWarning(LocalText("NoMoreDiamond"));
}

void CommonAdWindowView::ShowRewardedAd() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundUIClick();
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowRewardAd("UFO");
}

void CommonAdWindowView::OnRewardedAdCompleted() {
  // Both ad outcomes resume the music and clear isAd; this one alone goes on to the quest and the
  // reward.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(sound->mCate);
  CarGameManager::isAd = false;
  // The quest step counts from a highest level of 8 upwards.
  if (DataManager::getMaxBuildLv > 7)
    if (CarGameManager* gm = CarGameManager::Instance()) gm->UpdateDailyTask("1901");
  StartRoutine(GetReward());
}

void CommonAdWindowView::OnRewardedAdSkipped() {
  CarGameManager::isAd = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(sound->mCate);
}

// Keeps the list free of duplicates, so a repeated reward takes one place in the banner.
void CommonAdWindowView::AddBanner(int entry) {
  if (std::find(showBannerTypes.begin(), showBannerTypes.end(), entry) == showBannerTypes.end())
    showBannerTypes.push_back(entry);
}

engine::Routine CommonAdWindowView::GetReward() {
  // Type 1 is the income boost; any other value falls through to gift boxes.
  if (type == 1) {
    AddBanner(2);
    BoostGrants::AddIncome(kIncomeSeconds, kIncomeFactor);
  } else {
    AddBanner(3);
    const int level = DataManager::GetBuildBoxLv(1, DataManager::getMaxBuildLv);
    // The boxes all get the same level, and SetBoxList runs once after the last is queued.
    for (int i = 0; i < kGiftBoxes; ++i) DataManager::boxLevel.push_back(level);
    DataManager::SetBoxList();
  }
  // The grant stands before this wait, so a routine stopped here has already given the reward.
  co_await engine::WaitFrames{1};
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowBuffGetBanner(showBannerTypes);
  Close();
}

void CommonAdWindowView::BtnCloseCallback() {
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowBuffGetBanner(showBannerTypes);
  Close();
}

}  // namespace game
