/*
 * Flies a row of pooled coins from one point to another, with a burst of particles running
 * alongside. The public calls store the pool id, the spread and the timing on the object, then
 * start Burst and Coins, which run on as chains of tweens. Those chains outlast the call, so they
 * hold handles and check them at each stage. A taken node goes back to the pool under its own id
 * when its stage ends.
 */
#include "game/presentation/effects/FlyCoins.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/presentation/effects/EffectsPool.h"

namespace game {

namespace {
FlyCoins* mainFly = nullptr;
engine::Tweens& Tw() { return engine::Engine::Instance().tweens(); }
}  // namespace

FlyCoins* FlyCoins::Main() { return mainFly; }

void FlyCoins::Awake() {
  // The first instance stays the main one until it is destroyed; later ones do not replace it.
  if (!mainFly) mainFly = this;
}

void FlyCoins::OnDestroy() {
  if (mainFly == this) mainFly = nullptr;
}

void FlyCoins::ToCounter(glm::vec3 from, int quantity, std::function<void()> completed) {
  if (!endTrans) {
    // With nowhere to fly to, the completion runs at once, so a caller waiting for it is not held
    // up.
    if (completed) completed();
    return;
  }
  curPoolID = PoolEnums::Fx_item_coins;
  // Spread and timing are whatever the object holds, including values set by an earlier call with
  // explicit settings.
  InstanceFxCoins(from, endTrans->WorldPosition(), quantity, std::move(completed));
}

void FlyCoins::InstanceFxCoins(int poolId, glm::vec2 xr, glm::vec2 yr, float speed, float scale, int quantity,
                               glm::vec3 start, glm::vec3 end) {
  curPoolID = poolId;
  xRange = xr;
  yRange = yr;
  coinMoveSpeed = speed;
  // Coins divides by this scale, so zero and negative values become 1.
  singleDurationScale = scale > 0 ? scale : 1;
  Burst(start, end, nullptr);
  Coins(start, end, quantity);
}

void FlyCoins::InstanceFxCoins(int poolId, glm::vec2 xr, glm::vec2 yr, float speed, float scale, int quantity) {
  if (!startTrans || !endTrans) return;
  InstanceFxCoins(poolId, xr, yr, speed, scale, quantity, startTrans->WorldPosition(), endTrans->WorldPosition());
}

void FlyCoins::InstanceFxCoins(glm::vec3 start, glm::vec3 end, int quantity, std::function<void()> completed) {
  OnCompleted = std::move(completed);
  // The burst gets no completion of its own, because here the last coin reports the end.
  Burst(start, end, nullptr);
  Coins(start, end, quantity);
}

void FlyCoins::InstanceFxDiamonds(glm::vec3 start, glm::vec3 end, int quantity, std::function<void()> completed) {
  // The quantity is only stored: this variant launches no coins, and the burst itself runs the
  // completion.
  count = quantity;
  Burst(start, end, std::move(completed));
}

void FlyCoins::OnCompletedShake() {
  if (rollingText) rollingText();
}

void FlyCoins::Burst(glm::vec3 start, glm::vec3 end, std::function<void()> done) {
  EffectsPool* pool = EffectsPool::Instance();
  if (!pool) return;
  engine::Node* boom = pool->Take(PoolEnums::Particle_Boom);
  engine::Node* trail = pool->Take(PoolEnums::Particle_Move);
  if (boom) boom->SetWorldPosition(start);
  if (!trail) {
    // The trail's tween is what would return the boom, so without a trail it goes back right away.
    if (boom) pool->Give(boom, PoolEnums::Particle_Boom);
    if (done) done();
    return;
  }
  trail->SetWorldPosition(start);
  engine::Handle<EffectsPool> p(pool);
  engine::Handle<engine::Node> b(boom), t(trail);
  Tw().Move(trail, end, 0.5f).SetEase(engine::Ease::InOutSine).OnComplete([p, b, t, end, done]() {
    if (!p) return;
    if (b) p->Give(b.get(), PoolEnums::Particle_Boom);
    if (!t) return;
    // On a recycled trail, whose scale Take has set to 1, this tween changes nothing visible and
    // acts as a short wait at the target.
    Tw().Scale(t.get(), glm::vec3(1), 0.2f).OnComplete([p, t, end, done]() {
      if (!p) return;
      if (t) p->Give(t.get(), PoolEnums::Particle_Move);
      engine::Node* flash = p->Take(PoolEnums::Particle_GoldFlash);
      if (!flash) {
        if (done) done();
        return;
      }
      flash->SetWorldPosition(end);
      engine::Handle<engine::Node> f(flash);
      Tw().Scale(flash, glm::vec3(1), 0.5f).OnComplete([p, f, done]() {
        if (p && f) p->Give(f.get(), PoolEnums::Particle_GoldFlash);
        if (done) done();
      });
    });
  });
}

void FlyCoins::Coins(glm::vec3 start, glm::vec3 end, int quantity) {
  EffectsPool* pool = EffectsPool::Instance();
  if (!pool) return;
  engine::Handle<EffectsPool> p(pool);
  engine::Handle<FlyCoins> self(this);
  // Copied because a later launch can change `curPoolID` while these coins fly, and Give needs the
  // id they were taken under.
  const int id = curPoolID;
  // A larger scale shortens the gaps: 1 gives 0.2 seconds between coins, 2 gives 0.1.
  const float step = 0.2f / singleDurationScale;
  for (int i = 0; i < quantity; ++i) {
    engine::Node* coin = pool->Take(id);
    if (!coin) continue;
    const glm::vec3 at = start + glm::vec3(engine::Random::Range(xRange.x, xRange.y),
                                           engine::Random::Range(yRange.x, yRange.y), 0);
    coin->SetWorldPosition(at);
    // Take hands the coin out at full size; it has to start from nothing for the growth below to
    // show.
    coin->localScale = glm::vec3(0);
    engine::Handle<engine::Node> c(coin);
    const bool first = i == 0, last = i == quantity - 1;
    // Despite its name this is the flight time in seconds, so a larger value makes slower coins.
    const float flight = coinMoveSpeed;
    Tw().Scale(coin, glm::vec3(1), 0.1f)
        .SetEase(engine::Ease::InBack)
        .SetDelay(i * step)
        .OnComplete([p, self, c, id, end, step, flight, first, last]() {
          if (!c) return;
          Tw().Move(c.get(), end, flight)
              .SetEase(engine::Ease::InBack)
              .SetDelay(step)
              .OnComplete([p, self, c, id, first, last]() {
                // The coin is returned before `self` is checked, so it reaches the pool even when
                // this object is gone, and before the callbacks, so a launch made from one of them
                // can reuse it.
                if (p && c) p->Give(c.get(), id);
                if (!self) return;
                // The first coin starts the rolling text, the last reports completion, and each
                // one that lands triggers the shake. A single coin is both first and last and does
                // all three.
                if (first && self->rollingText) self->rollingText();
                if (last && self->OnCompleted) self->OnCompleted();
                if (self->shakeEvents) self->shakeEvents();
              });
        });
  }
}

}  // namespace game
