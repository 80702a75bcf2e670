/*
 * Runs a counter that rolls its text from the old value to a new one over a number of frames. The
 * first SetNumber writes the text at once; later ones start a roll, which each frame's Update
 * moves on until the target is shown. The animator is enabled just for the length of a roll. Step
 * sizes have a random part, so the tests seed the generator and check bounds and direction, with
 * exact texts where the step is fixed.
 */
#include "game/state/FlickerCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "game/state/UnitSuffixes.h"

namespace game {
namespace {

// A HUD counter: a text node with an animator and the flicker counter, started.
class FlickerCounterTest : public EngineTest {
 protected:
  // The base class comes first because it provides the scene the node is added to. The single
  // frame at the end lets the counter start, which later tests take for granted.
  void SetUp() override {
    EngineTest::SetUp();
    UnitSuffixes::Set({"-", "K", "M", "B", "T"});
    engine::Random::Seed(7);
    engine::Node* node = S().AddRoot("coinText", true);
    text = node->AddComponent<engine::Text>();
    animator = node->AddComponent<engine::Animator>();
    counter = node->AddComponent<FlickerCounter>();
    Frames(1);
  }
  void TearDown() override {
    UnitSuffixes::Set({});
    EngineTest::TearDown();
  }

  // Runs frames until the roll stops (at most `limit`), returning the texts shown on the way.
  std::vector<std::string> Roll(int limit = 100) {
    std::vector<std::string> shown;
    // The limit turns a roll that never ends into a failed size check instead of a hang. If
    // nothing is rolling the list is empty, so callers may use its front or back only after
    // starting a roll.
    for (int i = 0; i < limit && counter->updating(); ++i) {
      Frames(1);
      shown.push_back(text->text());
    }
    return shown;
  }

  engine::Text* text = nullptr;
  engine::Animator* animator = nullptr;
  FlickerCounter* counter = nullptr;
};

// Parsing stops at the suffix, so values compare correctly only while they share the same one and
// have no thousands comma.
double ShownValue(const std::string& s) {  // "3.46K" -> 3.46
  return std::stod(s);
}

TEST_F(FlickerCounterTest, StartDisablesTheAnimator) {
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(counter->updating());
}

TEST_F(FlickerCounterTest, FirstValueShowsAtOnce) {
  counter->SetNumber(BigNumber(1500.0, 1));
  EXPECT_EQ(text->text(), "1.5M");
  EXPECT_FALSE(counter->updating());
  EXPECT_FALSE(animator->enabled());
  Frames(1);
  EXPECT_EQ(text->text(), "1.5M");
}

TEST_F(FlickerCounterTest, RollsFrom3To10InFifteenFrames) {
  counter->SetNumber(BigNumber(3.0, 1));
  counter->SetNumber(BigNumber(10.0, 1));
  EXPECT_TRUE(counter->updating());
  EXPECT_TRUE(animator->enabled());

  const std::vector<std::string> shown = Roll();
  ASSERT_LE(shown.size(), 15u);
  EXPECT_EQ(shown.back(), "10K");
  EXPECT_FALSE(counter->updating());
  EXPECT_FALSE(animator->enabled());

  // About 7/15 a frame, less up to 10 %.
  const double first = ShownValue(shown.front());
  // A full step is 7/15, about 0.467, and at most a tenth is taken off, so the first text lies
  // between 3.42 and 3.467. The extra 0.01 allows for the text cutting digits after the second
  // decimal.
  EXPECT_GE(first, 3.0 + 0.9 * 7.0 / 15.0 - 0.01);
  EXPECT_LE(first, 3.0 + 7.0 / 15.0);
  EXPECT_EQ(shown.front().back(), 'K');
  double last = 3.0;
  for (const auto& s : shown) {
    const double v = ShownValue(s);
    // The roll may neither step back nor pass its target.
    EXPECT_GE(v, last) << s;
    EXPECT_LE(v, 10.0) << s;
    last = v;
  }
  EXPECT_NE(shown.front().find('.'), std::string::npos);  // decimals on the way
}

// The random shortening must not leave a remainder: the last frame has to land on 3M itself.
TEST_F(FlickerCounterTest, RollsDownwardsToTheTargetExactly) {
  counter->SetNumber(BigNumber(10.0, 2));
  counter->SetNumber(BigNumber(3.0, 2));
  const std::vector<std::string> shown = Roll();
  ASSERT_LE(shown.size(), 15u);
  EXPECT_EQ(shown.back(), "3M");
  double last = 10.0;
  for (const auto& s : shown) {
    const double v = ShownValue(s);
    EXPECT_LE(v, last) << s;
    EXPECT_GE(v, 3.0) << s;
    last = v;
  }
}

TEST_F(FlickerCounterTest, SmallDifferenceAtUnitsZeroMovesByOne) {
  counter->SetNumber(BigNumber(3.0, 0));
  counter->SetNumber(BigNumber(10.0, 0));
  const std::vector<std::string> shown = Roll();
  // Seven steps of one reach 10, and an eighth frame finds the target reached and stops, which
  // repeats the last text. Downwards from 10 to 7 that makes three steps and one closing frame.
  const std::vector<std::string> expected = {"4", "5", "6", "7", "8", "9", "10", "10"};
  EXPECT_EQ(shown, expected);

  counter->SetNumber(BigNumber(7.0, 0));
  const std::vector<std::string> down = Roll();
  const std::vector<std::string> expectedDown = {"9", "8", "7", "7"};
  EXPECT_EQ(down, expectedDown);
}

TEST_F(FlickerCounterTest, LargeDifferenceAtUnitsZeroRolls) {
  counter->SetNumber(BigNumber(0.0, 0));
  counter->SetNumber(BigNumber(300.0, 0));
  const std::vector<std::string> shown = Roll();
  ASSERT_EQ(shown.size(), 15u);
  EXPECT_EQ(shown.back(), "300");
  // 300 over 15 frames is 20 a frame, or 18 with the full tenth taken off. A difference this large
  // no longer moves by ones.
  EXPECT_LE(ShownValue(shown.front()), 20.0);
  EXPECT_GE(ShownValue(shown.front()), 18.0);
}

TEST_F(FlickerCounterTest, SameValueAtUnitsZeroDoesNothing) {
  counter->SetNumber(BigNumber(7.0, 0));
  counter->SetNumber(BigNumber(3.0, 0));
  Roll();
  counter->SetNumber(BigNumber(3.0, 0));
  EXPECT_FALSE(counter->updating());
  EXPECT_FALSE(animator->enabled());
}

// An interrupted roll is finished at once, so the new one starts from 10 and not from the value in
// between. Its first step is at most 10/15, which keeps the text below 11.
TEST_F(FlickerCounterTest, NewValueDuringARollJumpsToTheOldTarget) {
  counter->SetNumber(BigNumber(3.0, 1));
  counter->SetNumber(BigNumber(10.0, 1));
  Frames(2);
  counter->SetNumber(BigNumber(20.0, 1));
  EXPECT_EQ(text->text(), "10K");
  EXPECT_TRUE(counter->updating());
  Frames(1);
  const double v = ShownValue(text->text());
  EXPECT_GT(v, 10.0);
  EXPECT_LT(v, 11.0);
  const std::vector<std::string> rest = Roll();
  EXPECT_EQ(rest.back(), "20K");
}

TEST_F(FlickerCounterTest, FrameCountSetsTheLength) {
  // Set before the roll begins; 99 over 4 frames is about 25 a frame, and the fourth still ends
  // exactly on the target.
  counter->FrameCount = 4;
  counter->SetNumber(BigNumber(1.0, 1));
  counter->SetNumber(BigNumber(100.0, 1));
  const std::vector<std::string> shown = Roll();
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown.back(), "100K");
}

TEST_F(FlickerCounterTest, ShakeRestartsTheAnimationWhenThereIsOne) {
  counter->ShakeText();  // none: nothing happens
  int restarts = 0;
  counter->shakeAnimation = [&] { ++restarts; };
  counter->ShakeText();
  EXPECT_EQ(restarts, 1);
}

// No frame has run since the component was added, so the counter has to look up its text on the
// first SetNumber instead of relying on its start.
TEST_F(FlickerCounterTest, SetNumberBeforeStartFindsItsText) {
  engine::Node* node = S().AddRoot("diamondText", true);
  auto* diamondText = node->AddComponent<engine::Text>();
  auto* diamondCounter = node->AddComponent<FlickerCounter>();  // no animator: optional
  diamondCounter->SetNumber(BigNumber(25.0, 0));
  EXPECT_EQ(diamondText->text(), "25");
  diamondCounter->SetNumber(BigNumber(5.0, 0));
  // Enough for either kind of roll: 20 single steps and a closing frame, or 15 frames.
  Frames(30);
  EXPECT_EQ(diamondText->text(), "5");
}

// With neither node nor text the roll must still count down and end; 20 updates exceed the default
// 15 frames.
TEST(FlickerCounterAloneTest, WorksWithoutAText) {
  FlickerCounter counter;
  counter.SetNumber(BigNumber(3.0, 1));
  counter.SetNumber(BigNumber(4.0, 1));
  for (int i = 0; i < 20; ++i) counter.Update();
  EXPECT_FALSE(counter.updating());
}

}  // namespace
}  // namespace game
