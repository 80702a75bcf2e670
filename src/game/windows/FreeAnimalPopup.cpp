#include "game/windows/FreeAnimalPopup.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/DataManager.h"

namespace game {

void FreeAnimalPopup::Show(int lv) {
  node()->SetActive(true);
  if (lv == level) return;
  level = lv;
  if (TextTitle)
    TextTitle->SetText(StringExtensions::Format(
        "Lv{0} {1}", {std::to_string(lv), LocalText("Building" + std::to_string(lv))}));
  CanvasManager* hud = CanvasManager::Instance();
  if (ImageAnimal && hud && lv >= 1 && lv <= static_cast<int>(hud->AnimalIcons.size()))
    ImageAnimal->sprite = hud->AnimalIcons[lv - 1];
}

void FreeAnimalPopup::OnShown() {
  ads_.Listen(
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        CarGameManager::isAd = false;
        PlaceFree();
        CloseView();
      },
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        CarGameManager::isAd = false;
        CloseView();
      });
}

void FreeAnimalPopup::OnHidden() { ads_.Stop(); }

void FreeAnimalPopup::PlaceFree() {
  if (level >= 1 && level <= static_cast<int>(DataManager::buildInfoList.size()))
    if (BlocksManager* board = BlocksManager::Instance()) {
      ModelBuild& model = DataManager::buildInfoList[level - 1];
      board->CreatBuildingByCoin(BigNumber(0, 0), model, model.BuildLv, 2);
    }
  DataManager::isFree = 0;
  if (CanvasManager* hud = CanvasManager::Instance()) hud->InitShowBuild();
}

void FreeAnimalPopup::WatchAds() {
  CanvasManager* hud = CanvasManager::Instance();
  if (!hud) return;
  // The reward needs a free slot; without one the video would pay nothing.
  if (BlocksManager* board = BlocksManager::Instance(); board && !board->HasFreeSlot()) {
    hud->ShowWarning(LocalText("WarningNoMoreBlock"));
    return;
  }
  hud->ShowRewardAd(std::string(AdPlace::FreeAnimal));
}

void FreeAnimalPopup::CloseView() {
  Close();
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ResetFreeAnimalCountdown();
}

}  // namespace game
