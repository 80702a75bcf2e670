/*
 * Takes the player from the tray into a challenge. Launch turns away repeated presses and games
 * without an entry, then starts the Enter routine, which closes the screen, waits kCloseSeconds,
 * settles the lesson, reports the event and runs the entry. The lesson's saved mark also decides
 * in Awake whether the toggle shows.
 */
#include "game/flow/hud/ChallengeLauncher.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "game/guide/TutorialController.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/TutorialProgress.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

void ChallengeLauncher::Awake() {
  if (toggle) toggle->SetActive(TutorialProgress::Done("NewPlayerStep5"));
  if (tray) tray->SetActive(false);
}

void ChallengeLauncher::ShowButtons() {
  if (toggle) toggle->SetActive(true);
  if (tray) tray->SetActive(true);
}

void ChallengeLauncher::ToggleTray() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (tray) tray->SetActive(!tray->activeSelf());
}

void ChallengeLauncher::Launch(ChallengeGame game, const std::string& event) {
  if (launching_) return;  // a second press while the screen closes
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (!ChallengeEntries::Has(game)) {
    if (MainHud* hud = MainHud::Instance()) hud->ShowWarning(LocalText("ChallengeComingSoon"));
    return;
  }
  launching_ = true;
  StartRoutine(Enter(game, event));
}

// The parameters are taken by value: the routine outlives the call to Launch, and a reference to
// its event could dangle after the wait.
engine::Routine ChallengeLauncher::Enter(ChallengeGame game, std::string event) {
  if (transitionAnim) transitionAnim->SetTrigger("Close");
  if (curtain) {
    curtain->node()->SetActive(true);
    curtain->color.a = 0;
    engine::Engine::Instance().tweens().Fade(curtain, 1, kCloseSeconds);
  }
  co_await engine::WaitSeconds{kCloseSeconds};
  if (!TutorialProgress::Done("NewPlayerStep5")) {
    AppsflyerMgr::TrackEvent("NewPlayerStep5");
    TutorialProgress::Mark("NewPlayerStep5");
    TutorialController* tc = TutorialController::Instance();
    // extra() is tested first because a negative value cast to size_t would index far outside
    // Extras; the key check leaves another running lesson alone.
    if (tc && tc->extra() >= 0 && tc->Extras[static_cast<size_t>(tc->extra())].Key == "NewPlayerStep5")
      tc->FinishExtra();
  }
  AppsflyerMgr::TrackEvent(event, "1");
  ChallengeEntries::Run(game);
}

}  // namespace game
