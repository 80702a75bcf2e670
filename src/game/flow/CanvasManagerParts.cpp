// The HUD's method names for the jobs its parts do.
#include "engine/Time.h"
#include "game/flow/levels/LevelUpView.h"
#include "game/windows/BubbleView.h"
#include "game/flow/CanvasManager.h"

namespace game {

void CanvasManager::InitShowBuild() { buyButton.Refresh(); }
void CanvasManager::GetBuildByCoin() { buyButton.Press(); }
void CanvasManager::ShowRewardedAdGetBuild() { buyButton.ShowRewardedAd(); }
void CanvasManager::OnRewardedAdCompletedGetBuild() { buyButton.OnRewardedAdCompleted(); }
void CanvasManager::OnRewardedAdSkippedGetBuild() { buyButton.OnRewardedAdSkipped(); }

void CanvasManager::GetAnimalByClick() { animalGlow.Tap(); }
void CanvasManager::ResetAnimalBtn() { animalGlow.Reset(); }
// Called on the class, not on animalGlow, so it uses no state of that object.
void CanvasManager::UpdateAnimalProgress(float progress) { AnimalGlow::ShowProgress(progress); }
void CanvasManager::ResumeAnimalBtn() { animalGlow.Resume(); }

// Passes on the frame's time, so this belongs in a once-per-frame call; a second call in the same
// frame would hand over that time twice.
void CanvasManager::CheckShowPageRandomly() { popUps.Tick(engine::Time::deltaTime); }
void CanvasManager::PopWindow() { popUps.Pop(); }
void CanvasManager::InitOpenState() { popUps.Shuffle(); }
void CanvasManager::ResetAutoShowPageCountdown() { popUps.ResetCountdown(); }

void CanvasManager::OpenBubbleWindow(float factor) {
  if (!BubbleView) return;
  // The member BubbleView hides the class of the same name here, so the type needs its game::
  // prefix.
  if (auto* view = BubbleView->GetComponent<game::BubbleView>()) view->Show(factor);
}

bool CanvasManager::LevelUpQueued() const {
  const LevelUpView* levels = LevelUpView::Instance();
  // Without a LevelUpView instance nothing counts as queued.
  return levels && levels->HasQueued();
}

void CanvasManager::ResetFreeAnimalCountdown() { freeOffer.ResetCountdown(); }
int CanvasManager::FreeBuildLv() { return freeOffer.FreeBuildLv(); }

}  // namespace game
