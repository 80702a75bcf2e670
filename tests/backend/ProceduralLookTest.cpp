/*
 * Checks how an animator's state and triggers, or a particle system's age, turn into offset,
 * scale, alpha and sparkles. The looks are computed on request from the engine objects, so a test
 * starts something, steps frames and then asks. State words get their motion from a table loaded
 * before each test.
 */
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "backend/sdl/ProceduralLook.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "game/presentation/AnimalLooks.h"

using backend::ProceduralLook;

class ProceduralLookTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The game's own table of which state words show how.
    engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
    // Without the table the state words would have no motions, so the test stops here.
    ASSERT_GT(game::AnimalLooks::LoadMotions(), 20);
  }
  engine::Animator* Animated(const std::string& state) {
    engine::Node* n = S().AddRoot("Thing", true);
    auto* a = n->AddComponent<engine::Animator>();
    a->Play(state);
    return a;
  }
};

TEST_F(ProceduralLookTest, StatesShowByTheirNames) {
  struct Case {
    const char* state;
    bool moves, scales, fades;
  };
  const Case cases[] = {
      {"Shake", true, false, false}, {"coin", false, true, false},  {"FadeOut", false, false, true},
      {"pulse", false, true, false}, {"jump", true, false, false},
  };
  for (const Case& c : cases) {
    // Drops the previous case's node along with its animator; `a` from the last round must not be
    // used after this.
    E().Reset();
    E().LoadScene("Test");
    engine::Animator* a = Animated(c.state);
    Frames(6);  // a tenth of a second in
    const ProceduralLook::Look l = ProceduralLook::Of(*a);
    EXPECT_EQ(l.offset != glm::vec2(0.0f), c.moves) << c.state;
    EXPECT_EQ(l.scale != 1.0f, c.scales) << c.state;
    EXPECT_EQ(l.alpha < 1.0f, c.fades) << c.state;
  }
}

TEST_F(ProceduralLookTest, FadeStateStaysFadedWhileFadeTriggerComesBack) {
  engine::Animator* a = Animated("fade");
  Frames(60);
  EXPECT_EQ(ProceduralLook::Of(*a).alpha, 0.0f);
  // Leaving the faded state brings alpha back to 1, so the shrinking seen next comes from the
  // trigger alone.
  a->Play("idle");
  a->SetTrigger("Close");
  Frames(6);
  EXPECT_EQ(ProceduralLook::Of(*a).alpha, 1.0f);
  EXPECT_LT(ProceduralLook::Of(*a).scale, 1.0f);
  Frames(60);  // the trigger is over: the state's own look again
  const ProceduralLook::Look l = ProceduralLook::Of(*a);
  EXPECT_EQ(l.alpha, 1.0f);
  EXPECT_NEAR(l.scale, 1.0f, 0.07f);
}

TEST_F(ProceduralLookTest, AnimatedParentCarriesItsChildren) {
  engine::Animator* a = Animated("shake");
  engine::Node* child = a->node()->AddUIChild("Child");
  Frames(3);
  float alpha = 1.0f;
  const glm::mat4 m = ProceduralLook::Around(*child, alpha);
  // glm matrices are indexed by column first, so m[3][0] is the x translation.
  EXPECT_NE(m[3][0], 0.0f);  // moved sideways with its parent
  a->SetEnabled(false);
  // Around() takes alpha by reference, so it is set back to 1 before the second call.
  alpha = 1.0f;
  EXPECT_EQ(ProceduralLook::Around(*child, alpha), glm::mat4(1.0f));
}

TEST_F(ProceduralLookTest, SparklesOnlyWhilePlaying) {
  engine::Node* n = S().AddRoot("Fx", true);
  auto* ps = n->AddComponent<engine::ParticleSystem>();
  ps->count = 10;
  ps->duration = 1.0f;
  ProceduralLook::Sparkle out[64];
  Frames(1);
  EXPECT_EQ(ProceduralLook::Sparkles(*ps, 100, out, 64), 0);
  ps->Play();
  // Six frames are a tenth of a second, so 30 are half of the one-second duration.
  Frames(30);
  ASSERT_EQ(ProceduralLook::Sparkles(*ps, 100, out, 64), 10);
  EXPECT_GT(glm::length(out[3].offset), 20.0f);  // halfway out
  EXPECT_GT(out[3].alpha, 0.0f);
  EXPECT_LT(out[3].alpha, 1.0f);
  ps->count = 500;  // never more than the caller has room for
  EXPECT_EQ(ProceduralLook::Sparkles(*ps, 100, out, 64), 64);
  // 30 + 60 frames make 1.5 seconds, past the duration of 1.
  Frames(60);  // done: a one-shot stops
  EXPECT_EQ(ProceduralLook::Sparkles(*ps, 100, out, 64), 0);
}
