/*
 * Fades a full-screen mask to black before an era change and back towards clear after it, while
 * the twirl follows the mask's alpha. Both fades share fade_, so a new one ends the old. Without a
 * mask the callbacks still run, so the era change goes on.
 */
#include "game/flow/hud/EvolveMask.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "game/presentation/effects/TwirlScripts.h"

namespace game {

bool EvolveMask::shown() const { return mask && mask->node()->activeSelf(); }

void EvolveMask::Update() {
  if (!twirl) return;
  // Only the fades turn: over the interlude the frame holds its texts and Skip, which must read.
  const bool story = engine::Engine::Instance().sceneCount() > 1;
  if (twirl->enabled() == story) twirl->SetEnabled(!story);
  // Alpha 0.5 gives 120 degrees, full black 240.
  if (!story && shown()) twirl->angle = mask->color.a * kTwirlDegrees;
}

void EvolveMask::BeginEvolve(std::function<void()> then) {
  if (!mask) {
    if (then) then();
    return;
  }
  auto& tweens = engine::Engine::Instance().tweens();
  tweens.Kill(fade_);
  mask->node()->SetActive(true);
  mask->color.a = 0;
  fade_ = tweens.Fade(mask, 1.0f, kFadeSeconds).OnComplete(std::move(then)).id();
}

void EvolveMask::FinishEvolve(std::function<void()> then, std::function<void()> done) {
  if (then) then();
  if (!mask) {
    if (done) done();
    return;
  }
  auto& tweens = engine::Engine::Instance().tweens();
  tweens.Kill(fade_);
  mask->node()->SetActive(true);
  mask->color.a = 1;
  // The completion callback keeps its own copy of the image pointer and hides the node before done
  // runs.
  engine::Image* m = mask;
  fade_ = tweens.Fade(mask, kClearTo, kFadeSeconds)
              .OnComplete([m, done = std::move(done)] {
                m->node()->SetActive(false);
                if (done) done();
              })
              .id();
}

}  // namespace game
