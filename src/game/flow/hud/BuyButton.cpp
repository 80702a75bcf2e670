/*
 * Chooses the animal on sale, shows its price or the free offer, and carries out the purchase.
 * Refresh stores its choice in showBuildModel, showPriceBigNumber and isShowBuildAd, and Press
 * acts on those, so they must be refreshed whenever the level, price or offer changes. A free
 * offer goes through the rewarded ad, whose two callbacks both end the offer, stop the listener
 * and refresh the button.
 */
#include "game/flow/hud/BuyButton.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/BlocksManager.h"
#include "game/presentation/MainHud.h"
#include "game/board/MainGame.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/state/ShopPrice.h"
#include "game/state/TutorialProgress.h"

namespace game {

void BuyButton::Refresh() {
  int lv = PlayerProgress::Get().showBuildBuyLv;
  if (lv < 1) {
    // Levels count from 1 and rows from 0: highest level 5 reads row 4. A highest level of 0 gives
    // row -1, which fails the range check and leaves lv at 0.
    const int row = PlayerProgress::Get().getMaxBuildLv - 1;
    lv = row >= 0 && row < static_cast<int>(GameTables::Get().buildConfigList.size())
             ? CarGlobalKeyValue::GetIntDataByKey(GameTables::Get().buildConfigList[row], "ShowLv", 0)
             : 0;
  }
  PlayerProgress::Get().showBuildBuyLv = lv;
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", lv);
  // lv - 1 indexes both lists below, so it has to fit both. With showBuildModel null, a coin press
  // returns without buying.
  if (lv < 1 || lv > static_cast<int>(SavedRecords::Get().buildInfoList.size()) ||
      lv > static_cast<int>(GameTables::Get().buildConfigList.size())) {
    engine::Log("CanvasManager: no build row for level " + std::to_string(lv));
    showBuildModel = nullptr;
    return;
  }
  showBuildModel = &SavedRecords::Get().buildInfoList[lv - 1];

  // The first purchase of a level costs the table price; the discount and growth start after it.
  showPriceBigNumber = ShopPrice::CoinPrice(GameTables::Get().buildConfigList[lv - 1], showBuildModel->BuyNum,
                                            BoostState::Get().buffCutPrice);
  if (showBuildPriceText) showBuildPriceText->SetText(showPriceBigNumber.ToString());

  if (showBuild) {
    // Each refresh makes a new icon, so the previous one goes first or icons would pile up under
    // showBuild.
    if (showBuildIcon) showBuildIcon->Destroy();
    showBuildIcon = engine::Resources::Instantiate("Prefabs/UI/AnimalIcon", showBuild);
    if (showBuildIcon) {
      if (auto* img = showBuildIcon->GetComponent<engine::Image>())
        img->sprite = MainHud::AnimalIconOf(lv);
      showBuildIcon->localPosition = {-90, 0, 0};
      showBuildIcon->SetSize({70, 70});
      showBuildIcon->SetAsFirstSibling();
    }
  }

  const int freeLv = hud_.FreeBuildLv();
  // The ad look needs the offer open and the free level equal to the level on sale: with free
  // level 5 and lv 6 the button keeps its coin price.
  isShowBuildAd = freeLv > 3 && freeLv == lv && PlayerProgress::Get().isFree == 1;
  if (showBuildPriceText) showBuildPriceText->node()->SetActive(!isShowBuildAd);
  if (showpriceimage) showpriceimage->SetActive(!isShowBuildAd);
  if (showBuildIconAd) showBuildIconAd->SetActive(isShowBuildAd);
  if (mainShopBuyBtn)
    if (auto* img = mainShopBuyBtn->GetComponent<engine::Image>())
      img->sprite = isShowBuildAd ? showBuildBtnImageAd : showBuildBtnImage;
}

void BuyButton::Press() {
  FlashBloom::SetPhoneShake();
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  BlocksManager* board = BlocksManager::Instance();
  if (isShowBuildAd) {
    // A video whose animal could not land would pay nothing: say why instead of showing it.
    if (board && !board->HasFreeSlot()) hud_.ShowWarning(LocalText("WarningNoMoreBlock"));
    else ShowRewardedAd();
    return;
  }
  if (!board || !showBuildModel) return;
  if (board->CreateBuildingByCoin(showPriceBigNumber, *showBuildModel, showBuildModel->BuildLv, 0))
    TutorialProgress::Report(TutorialType::Buy);
}

void BuyButton::ShowRewardedAd() {
  // Both callbacks are registered before the ad is requested, so an answer that comes at once
  // still finds them.
  ads_.ListenOnce(AdPlace::ShowBuild, [this]() { OnRewardedAdCompleted(); }, [this]() { OnRewardedAdSkipped(); });
  hud_.ShowRewardAd(std::string(AdPlace::ShowBuild));
}

void BuyButton::OnRewardedAdCompleted() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  if (PlayerProgress::Get().getMaxBuildLv > 7)
    if (MainGame* gm = MainGame::Instance()) gm->UpdateDailyTask("1901");
  GameFlags::isAd = false;
  // Cleared before Refresh, which reads isFree and would otherwise show the ad offer again.
  PlayerProgress::Get().isFree = 0;
  ads_.Stop();
  BlocksManager* board = BlocksManager::Instance();
  if (board && showBuildModel)
    board->CreateBuildingByCoin(BigNumber(0, 0), *showBuildModel, showBuildModel->BuildLv, 2);
  Refresh();
}

void BuyButton::OnRewardedAdSkipped() {
  GameFlags::isAd = false;
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  ads_.Stop();
  // Declined: the button sells for coins again and the offer comes back later, as after a use.
  // Otherwise a player who watches no videos could never buy the offered level.
  PlayerProgress::Get().isFree = 0;
  // The wait counted by FreeAnimalOffer::Tick starts over from zero.
  SessionCounters::Get().freeTime = 0;
  Refresh();
}

void BuyButton::SetAnimator(bool on) {
  if (!mainShopBuyBtn) return;
  // The enabled state is touched only when it differs, since FreeAnimalOffer::Tick calls this
  // again and again while it waits.
  if (auto* a = mainShopBuyBtn->GetComponent<engine::Animator>(); a && a->enabled() != on) a->SetEnabled(on);
}

}  // namespace game
