/*
 * Runs the runner's overlay: rewarded ads, warnings, prompts and the diamond counter. ShowRewardAd
 * either shows an ad at once or waits in LoadingAnimation and checks once more, ending in the ad
 * or a warning. Warnings and prompts are hidden by delayed routines whose handles are kept, so
 * that a newer message can cancel the older one's timer.
 */
#include "game/challenges/runner/CowCanvasManager.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManagerScript.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/FlickerCounter.h"
#include "game/state/GameFlags.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game::runner {

namespace {

void SetFirstChildText(engine::Node* n, const std::string& text) {
  if (!n || !n->GetChild(0)) return;
  if (auto* t = n->GetChild(0)->GetComponent<engine::Text>()) t->SetText(text);
}

}  // namespace

void CowCanvasManager::ShowRewardAd(const std::string& place) {
  // Further requests during the wait are dropped, so that one wait leads to at most one ad.
  if (isAdLoading) return;
  if (!AdsManagerScript::IsRewardedAdReady()) {
    StartRoutine(LoadingAnimation(place));
    return;
  }
  Show(place);
}

void CowCanvasManager::Show(const std::string& place) {
  // Paused, not stopped: the run's music goes on where it was once the ad ends.
  if (SoundManager* s = SoundManager::Instance()) s->PauseBGM();
  AdsManagerScript::ShowRewardedAd(place);
  GameFlags::isAd = true;
  AppsflyerMgr::TrackEvent("show_rewarded_" + place, "1");
  AppsflyerMgr::TrackEvent("total_rewarded", "1");
}

// `place` is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine CowCanvasManager::LoadingAnimation(std::string place) {
  isAdLoading = true;
  if (Loading) Loading->SetActive(true);
  co_await engine::WaitSeconds{kLoadingSeconds};
  isAdLoading = false;
  if (AdsManagerScript::IsRewardedAdReady())
    Show(place);
  else
    ShowWarning(LocalText("NetWordBroken"));
  if (Loading) Loading->SetActive(false);
}

engine::Routine CowCanvasManager::HideLater(engine::Node* n, float seconds) {
  co_await engine::WaitSeconds{seconds};
  if (n) n->SetActive(false);
}

void CowCanvasManager::ShowWarning(const std::string& text) {
  if (!Warning) return;
  SetFirstChildText(Warning, text);
  Warning->SetActive(true);
  // Without this, the timer of an earlier warning would hide the new one too soon.
  if (warningHide_) StopRoutine(warningHide_);
  warningHide_ = StartRoutine(HideLater(Warning, kWarningSeconds));
}

void CowCanvasManager::UpdateDiamond(const std::string& symbol, int amount) {
  // The wallet changes first, because RefreshDiamonds reads the balance back from it.
  Wallet::Change(Currency::Diamond, symbol, BigNumber(static_cast<double>(amount), 0));
  RefreshDiamonds();
  PlayDiamondAnimation();
}

void CowCanvasManager::RefreshDiamonds() {
  if (!diamondText) return;
  // The counter rolls to a new balance; the first one shows at once.
  if (auto* fc = diamondText->GetComponent<FlickerCounter>())
    fc->SetNumber(Wallet::Amount(Currency::Diamond));
  else
    diamondText->SetText(Wallet::Amount(Currency::Diamond).ToString());
}

void CowCanvasManager::PlayDiamondAnimation() {
  if (diamondanimation) diamondanimation->Play("collect");
}

void CowCanvasManager::ShowPrompt(const std::string& text, engine::Text* toward) {
  if (!Prompt) return;
  SetFirstChildText(Prompt, text);
  Prompt->SetActive(true);
  if (promptHide_) StopRoutine(promptHide_);
  promptHide_ = StartRoutine(HideLater(Prompt, kPromptSeconds));
  // The spark is optional: without a target or an effect layer the prompt still appears and hides
  // on time.
  if (!toward || !EffectLayer) return;
  // A spark flies from the prompt to the figure it raised.
  engine::Node* spark = EffectLayer->AddUIChild("effect1");
  spark->rect.sizeDelta = {64, 64};
  spark->localPosition = Prompt->localPosition;
  auto* img = spark->AddComponent<engine::Image>();
  img->sprite = "ui/sparkle";
  // The spark must not catch taps meant for the controls under its path.
  img->raycastTarget = false;
  // The target's position is read once, at the start, so the spark does not follow a figure that
  // moves. It destroys itself on arrival; otherwise each prompt would leave a node in the layer.
  engine::Engine::Instance().tweens().Move(spark, toward->node()->WorldPosition(), 0.5f).OnComplete([spark] {
    spark->Destroy();
  });
}

}  // namespace game::runner
