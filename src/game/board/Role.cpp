/*
 * Runs one runner's lap timer, pays coins for finished laps and for entering reward areas, and
 * keeps its speed effect and icon up to date. Start counts the runner and gathers the reward
 * areas; after that Update advances the timer, pays a finished lap, checks the areas and tests the
 * horizon, in that order. Lap income reaches the wallet at once, while an area's reward goes
 * through a routine that waits before paying. Boost values are read from the shared state at the
 * moment of use, so a change of boost needs no message to the runners.
 */
#include "game/board/Role.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "game/board/PlanetLook.h"
#include "game/board/RunnerTrail.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/state/IncomeFactor.h"
#include "game/state/BoostState.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Wallet.h"

namespace game {

namespace {

constexpr float kMaxCarriedLapTime = 0.5f;
constexpr float kRewardPayDelay = 0.4f;
constexpr float kRewardCoinRise = 60.0f;
constexpr float kRewardCoinSeconds = 0.8f;

void PlayCoinAnimations(MainHud* canvas) {
  if (!canvas) return;
  if (canvas->coinAnimation) canvas->coinAnimation->Play("pulse");
  if (canvas->coinimgAnimation) canvas->coinimgAnimation->Play("pulse");
}

}  // namespace

// Only the mantissa is scaled and the unit is passed on: mantissa 1.5 with unit 2 and a factor of
// 4 gives mantissa 6 with unit 2.
BigNumber Role::LapPayment(const BigNumber& value) {
  const float factor = IncomeFactor::Now();
  return BigNumber(value.number * static_cast<double>(factor), value.units);
}

engine::Color Role::TrailColorOf(int level) {
  static const engine::Color kColors[5] = {
      {0, 0, 1, 1}, {1, 0.92f, 0.016f, 1}, {0, 0.5f, 0.5f, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
  const int rest = level % 5;
  // Levels count from 1 and the table from 0, so level 1 takes index 0, level 5 index 4 and level
  // 6 index 0 again. The negative branch keeps the index inside the table: level -1 gives rest 4
  // and index 3.
  const int index = rest == 0 ? 4 : (rest < 0 ? rest + 5 : rest) - 1;
  return kColors[index];
}

// The trail is found by its place, first child of the first child. This has to happen before the
// trail's own Start, which moves its node out of the runner and into the planet's space; the
// handle still reaches it afterwards.
void Role::Awake() {
  if (engine::Node* body = node()->GetChild(0))
    if (engine::Node* trail = body->GetChild(0)) trail_ = trail->GetComponent<RunnerTrail>();
}

void Role::Start() {
  ++PlayerProgress::Get().roleNum;
  MainHud::RefreshRoleCounter();
  // Reward areas stay put on the planet, so their centres are taken once, in the runners' space.
  if (engine::Node* space = node()->parent()) {
    // The inverse brings world positions into the space of the runner's localPosition, so
    // CheckRewardAreas can compare the two directly and the planet's turning does not make the
    // centres stale.
    const glm::mat4 toSpace = glm::inverse(space->WorldMatrix());
    // The search begins one level above the runners' space when there is one, so areas placed
    // beside that space are found too.
    engine::Node* planet = space->parent() ? space->parent() : space;
    std::vector<engine::Node*> stack{planet};
    while (!stack.empty()) {
      engine::Node* n = stack.back();
      stack.pop_back();
      if (n->tag == "Reward")
        rewardAreas_.push_back({n, glm::vec3(toSpace * glm::vec4(n->WorldPosition(), 1.0f)),
                                n->localScale.x * kRewardAreaRadiusScale});
      // The runner's own subtree is left out of the walk; other runners' subtrees are still
      // searched.
      for (auto& ch : n->children())
        if (ch.get() != node()) stack.push_back(ch.get());
    }
  }
  InitRoleAnimation();
  TrailColor();
}

void Role::InitRoleAnimation() {
  auto* animator = GetComponent<engine::Animator>();
  if (!isStart) {
    // The animation is paced for a 5.8 second lap, so a circleTime of 2.9 plays it at double
    // speed. The test on circleTime prevents a division by zero. A runner with isStart set keeps
    // the animator's speed and makes no sound.
    if (animator && circleTime > 0) animator->speed = 5.8f / circleTime;
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundOnRoad();
  }
  if (animator) animator->SetBool("isReturn", false);
}

// Both ends share the level's colour and differ in alpha alone. It may run before the trail has
// started: SetColors then just stores the colours for the first mesh.
void Role::TrailColor() {
  RunnerTrail* trail = trail_.get();
  if (!trail) return;
  engine::Color start = TrailColorOf(level), end = start;
  start.a = 1.0f;
  end.a = 0.8f;
  trail->SetColors(start, end);
}

bool Role::AdvanceLap(float dt) {
  _elapsed += dt;
  // The lap length is worked out again at each step, so a boost acts on the lap in progress: with
  // circleTime 5.8 and buffSpeed 2 the limit drops to 2.9, and a runner already 3 seconds in
  // finishes at once.
  curCircleTime = circleTime / BoostState::Get().buffSpeed;
  if (_elapsed < curCircleTime) return false;
  // A long frame pays one lap and never carries more than half a second into the next.
  const float rest = _elapsed - curCircleTime;
  // With a 2.9 second lap, an elapsed 3.0 carries 0.1 into the next lap, while 3.6 would carry 0.7
  // and starts from 0 instead.
  _elapsed = rest > kMaxCarriedLapTime ? 0 : rest;
  return true;
}

void Role::Update() {
  const bool lap = AdvanceLap(engine::Time::deltaTime);
  if (SpeedUpEffect) {
    // The activeSelf tests limit SetActive to real changes. The return to normal speed is compared
    // with a tolerance because buffSpeed may not be exactly 1.
    if (BoostState::Get().buffSpeed > 1 && !SpeedUpEffect->activeSelf())
      SpeedUpEffect->SetActive(true);
    else if (std::abs(BoostState::Get().buffSpeed - 1) < 1e-4f && SpeedUpEffect->activeSelf())
      SpeedUpEffect->SetActive(false);
  }
  if (lap) PayLap();
  CheckRewardAreas();
  HideBehindHorizon();
}

namespace {
// What every runner of one planet shares in a frame: the planet's axes and where the eye is.
// Made once a frame instead of walking the parents three times for each runner.
struct HorizonView {
  long frame = -1;
  const engine::Node* space = nullptr;
  const engine::Camera* camera = nullptr;
  glm::mat3 axes{1.0f};
  glm::vec3 toEye{0.0f};
  float eye = 0;
};

const HorizonView& ViewOf(const engine::Node* space, const engine::Camera* cam) {
  static HorizonView view;
  // The cached view holds for one frame, one space and one camera; a runner with another parent
  // replaces it. Later calls with the same three keys reuse the position seen by the first call,
  // even if the planet has turned since.
  if (view.frame == engine::Time::frameCount && view.space == space && view.camera == cam) return view;
  const glm::mat4 world = space->WorldMatrix();
  // The upper 3x3 part carries the planet's rotation and scale, and the fourth column is its
  // centre in the world.
  view = {engine::Time::frameCount, space, cam, glm::mat3(world), cam->node()->WorldPosition() - glm::vec3(world[3]), 0};
  view.eye = glm::length(view.toEye);
  return view;
}
}  // namespace

// Compares the angle between runner and eye, seen from the planet's centre, with the horizon
// angle. With the eye four radii away the limit is cos = 0.25, so the runner shows within about
// 75.5 degrees of the eye's direction.
void Role::HideBehindHorizon() {
  // The lookup is repeated on later frames for as long as no renderer has been found.
  if (!icon_)
    if (engine::Node* model = node()->Find("Model")) icon_ = engine::Handle<engine::Component>(model->GetComponent<engine::MeshRenderer>());
  engine::Camera* cam = engine::Camera::Main();
  engine::Node* space = node()->parent();
  if (!icon_ || !cam || !space) return;
  const HorizonView& view = ViewOf(space, cam);
  // The runner's offset from the planet's centre, in world axes.
  const glm::vec3 out = view.axes * node()->localPosition;
  const float r = glm::length(out);
  // Both lengths are divisors in the test below.
  if (view.eye <= 0 || r <= 0) return;
  // Seen from the camera, the globe hides every point whose direction lies beyond the horizon
  // circle, cos = radius / distance.
  const bool seen = glm::dot(out, view.toEye) / (r * view.eye) > PlanetLook::kRadius / view.eye;
  // Just the renderer is switched, so a hidden runner goes on timing its laps and earning.
  if (icon_->enabled() != seen) icon_->SetEnabled(seen);
}

// The wallet is paid before the HUD is looked up, so a scene without a HUD loses the coin effects
// but not the income.
void Role::PayLap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundOnRoadReward();
  incomeValue = LapPayment(value);
  Wallet::Earn(incomeValue);
  MainHud* canvas = MainHud::Instance();
  if (!canvas) return;
  PlayCoinAnimations(canvas);
  if (EffectsPool* pool = EffectsPool::Instance()) pool->CreateCoinEffect(plus + incomeValue.ToString(), node());
}

// Finds the first active area that holds the runner and reports it only when it differs from the
// last frame's. Staying inside therefore pays once; leaving, or the area going inactive for a
// frame, makes the next entry pay again. Where areas overlap, the earlier one in the list wins.
void Role::CheckRewardAreas() {
  if (rewardAreas_.empty()) return;
  const glm::vec3 here = node()->localPosition;
  engine::Node* now = nullptr;
  for (const RewardArea& a : rewardAreas_) {
    const glm::vec3 d = here - a.centre;
    // Squared lengths are compared, which avoids a square root for each area.
    if (glm::dot(d, d) > a.radius * a.radius) continue;
    engine::Node* area = a.node.get();
    if (area && area->activeInHierarchy()) {
      now = area;
      break;
    }
  }
  if (now && now != insideArea_) OnEnterRewardArea(now);
  insideArea_ = now;
}

void Role::OnEnterRewardArea(engine::Node* area) {
  std::vector<engine::ParticleSystem*> effects;
  area->GetComponentsInChildren<engine::ParticleSystem>(effects, true);
  for (auto* e : effects) e->Play();
  if (BoostState::Get().buffSpeed > 1) {
    std::vector<engine::Animator*> animators;
    area->GetComponentsInChildren<engine::Animator>(animators, true);
    for (auto* a : animators) a->Play("luntaiyin");
  }
  // The reward is a whole lap's value times buffIncome alone; it does not use LapPayment and its
  // factor.
  Reward(BigNumber(value.number * static_cast<double>(BoostState::Get().buffIncome), value.units));
}

void Role::Reward(const BigNumber& amount) { StartRoutine(RewardRoutine(amount)); }

// The amount is taken by value because the routine outlives the call: the temporary that
// OnEnterRewardArea passes is gone by the time the wait ends, and a reference would dangle.
engine::Routine Role::RewardRoutine(BigNumber amount) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundOnRoadReward();
  co_await engine::WaitSeconds{kRewardPayDelay};
  Wallet::Earn(amount);
  // The HUD is fetched after the wait, so the pointer is current; the coins are already in the
  // wallet if there is none.
  MainHud* canvas = MainHud::Instance();
  if (!canvas) co_return;
  if (canvas->CoinRef)
    if (engine::Node* coin = engine::Resources::Instantiate("Prefabs/UI/coin", canvas->CoinRef, true)) {
      coin->localPosition = glm::vec3(181, 42.5f, 0);
      coin->localScale = glm::vec3(0.7f);
      if (engine::Node* label = coin->GetChild(0))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(amount.ToString());
      // It rises a little and goes.
      auto& tweens = engine::Engine::Instance().tweens();
      // The coin climbs from y 42.5 to 102.5 in local units, over the same 0.8 seconds after which
      // the delayed call removes it.
      tweens.MoveLocal(coin, coin->localPosition + glm::vec3(0, kRewardCoinRise, 0), kRewardCoinSeconds);
      // The callback holds a handle rather than a raw pointer, so a coin destroyed earlier, for
      // example along with its canvas, is not touched again.
      engine::Handle<engine::Node> h(coin);
      tweens.DelayedCall(kRewardCoinSeconds, [h] {
        if (h) h->Destroy();
      }, coin);
    }
  PlayCoinAnimations(canvas);
}

}  // namespace game
