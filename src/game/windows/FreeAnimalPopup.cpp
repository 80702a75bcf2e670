/*
 * Shows an offer for one animal level and settles it by the outcome of a rewarded ad. A success
 * emits the level through a signal, clears the pending offer and closes; the other outcome just
 * closes. The ad listener is attached in OnShown and stopped in OnHidden.
 */
#include "game/windows/FreeAnimalPopup.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/BlocksManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace game {

void FreeAnimalPopup::Show(int lv) {
  node()->SetActive(true);
  // The node is already active here, so offering the same level again still opens the popup and
  // skips only the title and icon.
  if (lv == level) return;
  level = lv;
  if (TextTitle)
    TextTitle->SetText(StringExtensions::Format(
        "Lv{0} {1}", {std::to_string(lv), LocalText("Building" + std::to_string(lv))}));
  if (ImageAnimal) ImageAnimal->sprite = MainHud::AnimalIconOf(lv);
}

void FreeAnimalPopup::OnShown() {
  ads_.Listen(AdPlace::FreeAnimal,
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        GameFlags::isAd = false;
        PlaceFree();
        CloseView();
      },
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        GameFlags::isAd = false;
        CloseView();
      });
}

void FreeAnimalPopup::OnHidden() { ads_.Stop(); }

void FreeAnimalPopup::PlaceFree() {
  // Levels count from 1, so the initial 0 or a level beyond the build list emits nothing; the
  // offer is cleared either way.
  if (level >= 1 && level <= static_cast<int>(SavedRecords::Get().buildInfoList.size())) taken.Emit(level);
  PlayerProgress::Get().isFree = 0;
  if (MainHud* hud = MainHud::Instance()) hud->InitShowBuild();
}

void FreeAnimalPopup::WatchAds() {
  MainHud* hud = MainHud::Instance();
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
  // Both ad outcomes end here, so the countdown is reset after a failed ad too.
  if (MainHud* hud = MainHud::Instance()) hud->ResetFreeAnimalCountdown();
}

}  // namespace game
