/*
 * Runs the visual effects on the HUD and in the main scene: pooled coin effects, the memory call,
 * the effect mover, the line mover and activation by distance. Most tests set up nodes, let game
 * time pass with Wait or Frames, and then compare positions, active flags and node counts. The
 * sprite animation is tested without a scene, so its test sets the frame time and calls Start and
 * Update by hand.
 */
#include "../../flow/hud/HudFixture.h"
#include "engine/AppSettings.h"
#include "engine/Time.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/presentation/effects/AnimatedSprite.h"
#include "game/presentation/effects/EffectAnimation.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/presentation/effects/FlyCoins.h"
#include "game/presentation/effects/GlobalEffectsData.h"
#include "game/presentation/effects/LineMove.h"
#include "game/presentation/effects/Optimization.h"
#include "game/presentation/effects/PoolEnums.h"

namespace game::test {
namespace {

using EffectsTest = HudFixture;

TEST_F(EffectsTest, ABurstOfAThousandEffectsInASecondLeavesThePoolsAsSmallAsBefore) {
  EffectsPool* pool = EffectsPool::Instance();
  ASSERT_NE(pool, nullptr);
  engine::Node* runner = MainScene().AddRoot("TestRunner");
  FlyCoins* fly = FlyCoins::Main();
  ASSERT_NE(fly, nullptr);
  // 1,000 lap effects and fly-outs spread over one second.
  for (int frame = 0; frame < 60; ++frame) {
    for (int k = 0; k < 16; ++k) pool->CreateCoinEffect("+1", runner);
    // Frames 0, 6 and so on up to 54 pass this check, which makes 10 calls. With 4 each they add
    // 40 to the 60 * 16 = 960 coin effects, giving the 1,000.
    if (frame % 6 == 0) fly->ToCounter({0, -300, 0}, 4);
    Frames(1);
  }
  // A pool may have maxLive effects in use and maxParked waiting, so building more than their sum
  // would mean that finished effects are not reused.
  for (int id : {PoolEnums::Animal_Num, PoolEnums::FloatGain, PoolEnums::Fx_item_coins})
    EXPECT_LE(pool->built(id), pool->maxLive + pool->maxParked) << PoolEnums::GetPoolKey(id);
  Wait(3);
  // Children of both the pool node and the effect layer are counted, so an effect is not missed
  // whichever of the two holds it.
  const int afterBurst = pool->node()->childCount() + Hud().EffectLayer->childCount();
  for (int id = 1; id < static_cast<int>(PoolEnums::PoolKey.size()); ++id) {
    EXPECT_EQ(pool->live(id), 0) << PoolEnums::GetPoolKey(id);
    EXPECT_LE(pool->parked(id), pool->maxParked);
  }
  // The once-a-minute memory call brings every pool back to its small reserve.
  Wait(GlobalEffectsData::kTrimSeconds);
  for (int id = 1; id < static_cast<int>(PoolEnums::PoolKey.size()); ++id) EXPECT_LE(pool->parked(id), pool->minParked);
  // The smaller total shows that trimming removes nodes and does not just move them between the
  // two parents.
  EXPECT_LT(pool->node()->childCount() + Hud().EffectLayer->childCount(), afterBurst);

  // And a second burst builds no more than the first.
  for (int frame = 0; frame < 60; ++frame) {
    for (int k = 0; k < 16; ++k) pool->CreateCoinEffect("+1", runner);
    Frames(1);
  }
  Wait(3);
  EXPECT_LE(pool->node()->childCount() + Hud().EffectLayer->childCount(), afterBurst);
}

TEST_F(EffectsTest, TheAppRunsAtSixtyFramesAndTheMemoryCallComesEveryMinute) {
  EXPECT_EQ(engine::AppSettings::targetFrameRate, 60);
  int calls = 0;
  auto id = engine::AppSettings::trimMemory.Connect([&]() { ++calls; });
  Wait(GlobalEffectsData::kTrimSeconds * 2 + 1);
  // The handler refers to the local counter, so it has to be disconnected before the test returns.
  engine::AppSettings::trimMemory.Disconnect(id);
  EXPECT_EQ(calls, 2);
}

TEST_F(EffectsTest, TheEffectMoverReachesItsTargetPulsesTheCounterAndHides) {
  engine::Node* fx = Hud().EffectLayer->AddUIChild("TestMover");
  // The node stays off while its components, target and start position are set, because switching
  // it on starts the effect.
  fx->SetActive(false);
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  auto* anim = fx->AddComponent<EffectAnimation>();
  anim->ps = ps;
  anim->target = Hud().CoinRef;
  anim->counterAnimation = Hud().coinAnimation;
  fx->SetWorldPosition({0, -400, 0});
  fx->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // The waits add up: after 0.85 seconds it is at the counter, by 1.15 the counter pulses, and by
  // 2.15 the node is hidden with its local position back at zero.
  Wait(0.85f);
  EXPECT_LT(glm::length(fx->WorldPosition() - Hud().CoinRef->WorldPosition()), 1.0f);
  Wait(0.3f);
  EXPECT_EQ(Hud().coinAnimation->state(), "TextScale2");
  Wait(1.0f);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(fx->localPosition, glm::vec3(0));
}

TEST(AnimatedSpriteTest, FramesAdvanceEveryIntervalAndWrap) {
  engine::Node n("anim", true);
  auto* img = n.AddComponent<engine::Image>();
  auto* a = n.AddComponent<AnimatedSprite>();
  a->Sprites = {"a", "b", "c"};
  a->FrameInterval = 0.1f;
  a->Start();
  EXPECT_EQ(img->sprite, "a");
  engine::Time::deltaTime = 0.25f;  // two and a half frames at once
  a->Update();
  EXPECT_EQ(img->sprite, "c");
  // The step of 0.25 used two intervals of 0.1 and left 0.05 over. This 0.05 completes the third
  // interval, which moves "c" on to "a".
  engine::Time::deltaTime = 0.05f;
  a->Update();
  EXPECT_EQ(img->sprite, "a");  // wrapped
  // The frame time is static, so it is put back for the tests that follow.
  engine::Time::deltaTime = 0;
}

// The one mover of the flights: to a point over a time, or after a node at a speed; either way
// it calls back once, and a node it followed that goes away leaves it where it got to.
TEST_F(EffectsTest, TheLineMoverGoesToAPointOrAfterANodeAndCallsBackOnce) {
  engine::Node* flyer = Hud().EffectLayer->AddUIChild("TestFlyer");
  auto* mover = flyer->AddComponent<LineMove>();
  int calls = 0;
  flyer->SetWorldPosition({0, 0, 0});
  mover->MoveTo(100, 0, 0, 0.5f, [&calls] { ++calls; });
  Wait(0.25f);
  EXPECT_NEAR(flyer->WorldPosition().x, 50, 3);
  Wait(0.5f);
  EXPECT_EQ(flyer->WorldPosition().x, 100);
  EXPECT_EQ(calls, 1);

  engine::Node* goal = Hud().EffectLayer->AddUIChild("TestGoal");
  goal->SetWorldPosition({100, -400, 0});
  mover->Follow(goal, 400, 0.1f, [&calls] { ++calls; });
  Wait(0.5f);
  EXPECT_NEAR(flyer->WorldPosition().y, -200, 8) << "400 units a second";
  // The flyer is near (100, -200), so the goal is now about 200 units away. At 400 units a second
  // that takes half a second, well within the wait.
  goal->SetWorldPosition({300, -200, 0});  // it moves: the flight turns after it
  Wait(1.0f);
  EXPECT_EQ(flyer->WorldPosition(), goal->WorldPosition());
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(mover->running());

  goal->SetWorldPosition({300, 400, 0});
  mover->Follow(goal, 400, 0.1f, [&calls] { ++calls; });
  Wait(0.5f);
  // The goal was 600 units away, a flight of 1.5 seconds, so after 0.5 seconds it disappears in
  // mid-flight. The callback count must stay at 2, as this is no arrival.
  goal->Destroy();
  Wait(0.1f);
  const glm::vec3 left = flyer->WorldPosition();
  Wait(1.0f);
  EXPECT_EQ(flyer->WorldPosition(), left) << "nothing left to follow";
  EXPECT_EQ(calls, 2);
}

TEST_F(EffectsTest, DistanceActivationSwitchesObjectsByTheirDistanceToTheTarget) {
  engine::Node* root = MainScene().AddRoot("TestOptimization");
  engine::Node* player = root->AddChild("Player");
  // The component is handed its list but no target, so the tag is what marks the player node.
  player->tag = "PlayerTarget";
  engine::Node* near = root->AddChild("Near");
  near->localPosition = {5, 0, 0};
  engine::Node* far = root->AddChild("Far");
  far->localPosition = {50, 0, 0};
  auto* opt = root->AddComponent<Optimization>();
  opt->list = {near, far};
  Wait(0.6f);
  EXPECT_TRUE(near->activeSelf());
  EXPECT_FALSE(far->activeSelf());
  // At 45 the player is 40 from Near and 5 from Far, where it was 5 and 50 away before, so both
  // nodes must switch.
  player->localPosition = {45, 0, 0};
  Wait(0.6f);
  EXPECT_FALSE(near->activeSelf());
  EXPECT_TRUE(far->activeSelf());
  opt->SetEnabled(false);  // disabling stops the repetition
  // Far is 50 away again and a running check would switch it off, so its staying active shows that
  // the repetition has ended.
  player->localPosition = {0, 0, 0};
  Wait(1);
  EXPECT_TRUE(far->activeSelf());
}

}  // namespace
}  // namespace game::test
