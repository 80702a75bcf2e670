/*
 * Schedules, shows and clears the planet's bubbles, working on the list the game object owns.
 * Produce clears the old round and gives each bubble the same countdown and factor; Tick then adds
 * up time and shows them, and TotalFactor sums those on view.
 */
#include "game/flow/PlanetBubbles.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/board/MainGame.h"
#include "game/presentation/effects/LineMove.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"

namespace game {

void PlanetBubbles::Produce(bool claimed) {
  Clear(claimed);
  const int index = DataManager::GetRandomBubbleRewardIndex();
  _showBubbles = index >= 0;
  if (!_showBubbles) return;
  const BubbleReward& row = GameTables::Get().BubbleRewards[index];
  // One draw serves all the bubbles, so they appear together: 40 seconds for a regular player, 80
  // for a beginner.
  int seconds = engine::Random::Range(row.MinInterval, row.MaxInterval);
  // Beginners wait twice as long.
  if (PlayerProgress::Get().getMaxBuildLv < 3) seconds *= 2;
  for (MainGame::Bubble& b : game_.Bubbles) {
    b.Countdown = seconds;
    b.Factor = row.Factor;
  }
}

void PlanetBubbles::Clear(bool claimed) {
  engine::Camera* camera = camera_ ? camera_ : engine::Camera::Main();
  for (MainGame::Bubble& b : game_.Bubbles) {
    if (claimed && b.Go && b.Go->activeInHierarchy() && b.Effect && camera) {
      // The effect lives on the canvas and the bubble in the planet's world, so the position goes
      // through screen space to canvas units.
      const glm::vec3 screen = camera->WorldToScreenPoint(b.Go->WorldPosition());
      const glm::vec2 ui = engine::Camera::ScreenToUI(glm::vec2(screen));
      b.Effect->SetActive(true);
      b.Effect->SetWorldPosition(glm::vec3(ui, 0));
      const glm::vec3 to = coinCounter ? coinCounter->WorldPosition() : glm::vec3(0);
      if (!b.LM) b.LM = b.Effect->GetComponent<LineMove>();
      if (!b.LM) b.LM = b.Effect->AddComponent<LineMove>();
      // The callbacks run after the flight and another 0.3 seconds, when the node may be gone; the
      // handle is checked before use.
      engine::Handle<engine::Node> effect(b.Effect);
      b.LM->MoveTo(to.x, to.y, to.z, 0.5f, [effect] {
        engine::Engine::Instance().tweens().DelayedCall(
            0.3f,
            [effect] {
              if (engine::Node* n = effect.get()) n->SetActive(false);
            },
            effect.get());
      });
    }
    b.Factor = 0;
    // Hidden only after the effect has read the bubble's visibility and position.
    if (b.Go) b.Go->SetActive(false);
  }
  _bubbleElapsed = 0;
}

void PlanetBubbles::Tick(float dt) {
  // An open bubble window also stops the clock, so the wait resumes where it left off.
  if (!_showBubbles || (bubbleView && bubbleView->activeInHierarchy())) return;
  _bubbleElapsed += dt;
  for (MainGame::Bubble& b : game_.Bubbles)
    if (b.Go && !b.Go->activeSelf() && _bubbleElapsed >= static_cast<float>(b.Countdown)) b.Go->SetActive(true);
}

float PlanetBubbles::TotalFactor() const {
  float sum = 0;
  for (const MainGame::Bubble& b : game_.Bubbles)
    if (b.Go && b.Go->activeInHierarchy()) sum += b.Factor;
  return sum;
}

}  // namespace game
