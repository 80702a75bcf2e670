/*
 * Once the game is won, offers a rewarded ad that raises the saved reward ratio. The outcome
 * callbacks are registered before the music stops and the ad is shown, so either outcome finds
 * them in place.
 */
#include "game/challenges/chicken/LevelLoader.h"

#include <string>

#include "engine/Animator.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/challenges/chicken/ChickenGameManager.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

void LevelLoader::ShowRewardAd() {
  ChickenGameManager* game = ChickenGameManager::instance;
  if (!game || !game->won()) return;
  if (!AdsManagerScript::IsRewardedAdReady()) {
    game->ShowWarning(Warning, LocalText("NetWordBroken"));
    return;
  }
  ad_.ListenOnce(
      AdPlace::ChallengeReward,
      [this] {
        // The ratio is saved before the scene starts to close, so it is already stored when the
        // game leaves. The manager is looked up again because it may be gone by the time the ad
        // ends.
        SoundManager::ResumeBGM();
        ChickenSave::SaveAdRatio(rewardAdValue);
        ChickenGameManager::CloseTransition(transitionAnim);
        if (ChickenGameManager* g = ChickenGameManager::instance) g->LeaveAfter(transitionTime);
      },
      [] { SoundManager::ResumeBGM(); });
  if (SoundManager* s = SoundManager::Instance()) s->StopBGM();
  AdsManagerScript::ShowRewardedAd(std::string(AdPlace::ChallengeReward));
  AppsflyerMgr::TrackEvent("show_rewarded_" + std::string(AdPlace::ChallengeReward), "1");
  AppsflyerMgr::TrackEvent("total_rewarded", "1");
}

}  // namespace game
