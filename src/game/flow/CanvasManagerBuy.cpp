#include <algorithm>

#include "game/ads/AdPlaces.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

void CanvasManager::GetBuildByCoin() {
  FlashBloom::SetPhoneShake();
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  BlocksManager* board = BlocksManager::Instance();
  if (isShowBuildAd) {
    // A video whose animal could not land would pay nothing: say why instead of showing it.
    if (board && !board->HasFreeSlot()) ShowWarning(LocalText("WarningNoMoreBlock"));
    else ShowRewardedAdGetBuild();
    return;
  }
  if (!board || !showBuildModel) return;
  board->CreatBuildingByCoin(showPriceBigNumber, *showBuildModel, showBuildModel->BuildLv, 0);
}

void CanvasManager::ShowRewardedAdGetBuild() {
  buildAds_.ListenOnce([this]() { OnRewardedAdCompletedGetBuild(); }, [this]() { OnRewardedAdSkippedGetBuild(); });
  ShowRewardAd(std::string(AdPlace::ShowBuild));
}

void CanvasManager::OnRewardedAdCompletedGetBuild() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  if (DataManager::getMaxBuildLv > 7)
    if (CarGameManager* gm = CarGameManager::Instance()) gm->UpdateDailyTask("1901");
  CarGameManager::isAd = false;
  DataManager::isFree = 0;
  buildAds_.Stop();
  BlocksManager* board = BlocksManager::Instance();
  if (board && showBuildModel)
    board->CreatBuildingByCoin(BigNumber(0, 0), *showBuildModel, showBuildModel->BuildLv, 2);
  InitShowBuild();
}

void CanvasManager::OnRewardedAdSkippedGetBuild() {
  CarGameManager::isAd = false;
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  buildAds_.Stop();
  // Declined: the button sells for coins again and the offer comes back later, as after a use.
  // Otherwise a player who watches no videos could never buy the offered level.
  DataManager::isFree = 0;
  DataManager::freeTime = 0;
  InitShowBuild();
}

void CanvasManager::GetAnimalByClick() {
  if (FlashBloom::Canshake()) {
    FlashBloom::SetShake();
    if (BlocksManager* board = BlocksManager::Instance())
      board->CreateGiftBox(DataManager::GetBuildBoxLv(0, DataManager::getMaxBuildLv), "box_normal");
    ResetAnimalBtn();
    return;
  }
  if (!_getAnimalReady) return;
  _btnElapsed += _btnClickGain;
  UpdateAnimalProgress(std::clamp(_btnElapsed / _btnCountdown, 0.0f, 1.0f));
  _getAnimalReady = false;
  StopRoutine(readyRoutine_);
  readyRoutine_ = StartRoutine(ReadyAgain());
}

}  // namespace game
