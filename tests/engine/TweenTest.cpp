/*
 * Steps the engine a fixed number of frames and checks a tween's value, how often its completion
 * callback ran and whether it is still alive. The tests cover running to the end, killing, and
 * delay with pause and a destroyed target.
 */
#include "EngineFixture.h"
#include "engine/Tweens.h"

TEST_F(EngineTest, TweenReachesItsEndAndCallsBackOnce) {
  engine::Node* n = S().AddRoot("n");
  int done = 0;
  E().tweens().MoveLocal(n, {100, 0, 0}, 0.5f).SetEase(engine::Ease::Linear).OnComplete([&] { ++done; });
  Frames(15);
  // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s tween, so linear easing gives about 50.
  EXPECT_NEAR(n->localPosition.x, 50.0f, 0.5f);
  EXPECT_EQ(done, 0);
  Frames(20);
  EXPECT_FLOAT_EQ(n->localPosition.x, 100.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(E().tweens().Count(), 0);
}

TEST_F(EngineTest, KilledTweenStopsWithoutCallbackUnlessCompleted) {
  engine::Node* n = S().AddRoot("n");
  int done = 0;
  auto a = E().tweens().Scale(n, {2, 2, 2}, 1.0f).OnComplete([&] { ++done; }).id();
  Frames(10);
  E().tweens().Kill(a);
  const float scaleAtKill = n->localScale.x;
  Frames(100);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(n->localScale.x, scaleAtKill);

  E().tweens().Scale(n, {3, 3, 3}, 1.0f).OnComplete([&] { ++done; });
  // With true, the kill jumps to the end value and runs the callback, without a frame.
  EXPECT_EQ(E().tweens().Kill(n, true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(n->localScale.x, 3.0f);
}

TEST_F(EngineTest, TweenDelayPauseAndDestroyedTarget) {
  engine::Node* n = S().AddRoot("n");
  float v = 0;
  auto id = E().tweens().Value(0, 1, 0.5f, [&](float x) { v = x; }, n).SetDelay(0.5f).SetEase(engine::Ease::Linear).id();
  // 29 frames stop just short of the 0.5 s delay.
  Frames(29);
  EXPECT_FLOAT_EQ(v, 0.0f);
  E().tweens().Pause(id);
  Frames(60);
  EXPECT_TRUE(E().tweens().IsActive(id));
  E().tweens().Pause(id, false);
  Frames(10);
  EXPECT_GT(v, 0.0f);
  n->Destroy();
  Frames(2);
  EXPECT_FALSE(E().tweens().IsActive(id));
}
