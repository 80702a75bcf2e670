#include <gmock/gmock.h>

#include "EngineFixture.h"

using ::testing::ElementsAre;

TEST_F(EngineTest, StartRunsBeforeTheFirstUpdateAndOnlyOnce) {
  S().AddRoot("a")->AddComponent<Recorder>(&log, "a");
  Frames(2);
  EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"));
}

TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrameBeforeUpdating) {
  struct Spawner : engine::Component {
    std::vector<std::string>* log;
    bool done = false;
    void Update() override {
      // Update runs again in the second frame; without the flag it would add another child and put
      // more entries in the journal.
      if (done) return;
      done = true;
      node()->AddChild("late")->AddComponent<Recorder>(log, "late");
    }
  };
  S().AddRoot("s")->AddComponent<Spawner>()->log = &log;
  Frames(1);
  EXPECT_THAT(log, ElementsAre("late:Awake", "late:OnEnable"));  // no LateUpdate before Start
  log.clear();
  Frames(1);
  EXPECT_THAT(log, ElementsAre("late:Start", "late:Update", "late:LateUpdate"));
}

TEST_F(EngineTest, InactiveNodeWaitsForAwakeUntilActivated) {
  engine::Node* parent = S().AddRoot("p");
  // Switched off before the child is added, so the child's own flag stays on and only its parent
  // keeps it from waking.
  parent->SetActive(false);
  parent->AddChild("c")->AddComponent<Recorder>(&log, "c");
  Frames(1);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"));
  log.clear();
  parent->SetActive(false);
  // No frame is stepped in between: OnDisable has to come from within SetActive itself.
  EXPECT_THAT(log, ElementsAre("c:OnDisable"));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
  engine::Node* victim = S().AddRoot("victim");
  victim->AddComponent<Recorder>(&log, "v");
  struct Killer : engine::Component {
    engine::Node* target;
    std::vector<std::string>* log;
    void Update() override {
      target->Destroy();
      log->push_back(std::string("after destroy, still found: ") + (node()->scene()->Find("victim") ? "yes" : "no"));
    }
  };
  // Added after the victim, so the victim's Update has already run when Destroy is called. The
  // deferral shows in the Find that still succeeds and in the LateUpdate that follows.
  auto* k = S().AddRoot("killer")->AddComponent<Killer>();
  k->target = victim;
  k->log = &log;
  Frames(1);
  // The victim still updates and late-updates in the frame it was destroyed.
  EXPECT_THAT(log, ElementsAre("v:Awake", "v:OnEnable", "v:Start", "v:Update", "after destroy, still found: yes", "v:LateUpdate",
                               "v:OnDisable", "v:OnDestroy"));
  EXPECT_EQ(S().Find("victim"), nullptr);
}

TEST_F(EngineTest, BuildScopeDelaysAwakeUntilTheTreeIsWired) {
  struct NeedsTarget : engine::Component {
    engine::Node* target = nullptr;
    bool sawTarget = false;
    void Awake() override { sawTarget = target != nullptr; }
  };
  NeedsTarget* c;
  {
    // No frame is stepped in this test, so Awake has to run by the time the scope closes, when
    // target is already set. As sawTarget starts false, the check fails both when Awake comes too
    // early and when it does not come at all.
    engine::Engine::BuildScope scope;
    engine::Node* n = S().AddRoot("n");
    c = n->AddComponent<NeedsTarget>();
    c->target = n->AddChild("t");
  }
  EXPECT_TRUE(c->sawTarget);
}

TEST_F(EngineTest, HandleReadsNullOnceTheNodeIsGone) {
  engine::Node* n = S().AddRoot("n");
  engine::Handle<engine::Node> h(n);
  n->Destroy();
  // The node lives on until the end of the frame, and the handle with it.
  EXPECT_TRUE(h);
  Frames(1);
  EXPECT_FALSE(h);
}

// A callback running holds its owner's token: an owner gone meanwhile still reads as gone.
TEST(HandleTest, ReadsNullForAnOwnerGoneWhileItsTokenIsHeld) {
  struct Owner {
    engine::LifeToken token;
    const engine::LifeToken& lifeToken() const { return token; }
  };
  auto owner = std::make_unique<Owner>();
  const engine::Handle<Owner> h(owner.get());
  EXPECT_EQ(h.get(), owner.get());
  const std::shared_ptr<bool> running = owner->token.Watch().lock();
  owner.reset();
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(engine::Handle<Owner>().get(), nullptr);
}

// The passes visit live components in the order they were added, whatever was switched off and
// on again, and a switch during a pass takes effect in that same pass for those still to come.
TEST_F(EngineTest, UpdatePassesKeepTheAddedOrderThroughEnableAndDisable) {
  struct Toggler : engine::Component {
    std::vector<std::string>* log;
    // Null for the first two frames, so the switching before the second one is done by the test
    // alone.
    engine::Component* target = nullptr;
    bool on = true;
    void Update() override {
      log->push_back("t:Update");
      if (target) target->SetEnabled(on);
    }
  };
  auto* a = S().AddRoot("a")->AddComponent<Recorder>(&log, "a");
  auto* t = S().AddRoot("t")->AddComponent<Toggler>();
  auto* b = S().AddRoot("b")->AddComponent<Recorder>(&log, "b");
  t->log = &log;
  Frames(1);
  // Enabling must not move a component to the end of the order: if it did, the next frame would
  // update t, a, b instead of a, t, b.
  a->SetEnabled(false);
  b->SetEnabled(false);
  a->SetEnabled(true);
  b->SetEnabled(true);
  log.clear();
  Frames(1);
  EXPECT_THAT(log, ElementsAre("a:Update", "t:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));

  // Switching off one still to come in the pass skips it; switching it on again brings it back.
  t->target = b;
  t->on = false;
  log.clear();
  Frames(1);
  EXPECT_THAT(log, ElementsAre("a:Update", "t:Update", "b:OnDisable", "a:LateUpdate"));
  t->on = true;
  log.clear();
  Frames(1);
  EXPECT_THAT(log, ElementsAre("a:Update", "t:Update", "b:OnEnable", "b:Update", "a:LateUpdate", "b:LateUpdate"));

  // One already passed is not visited twice in that pass.
  t->target = a;
  t->on = false;
  // Here a updates first and is then switched off by t; the clear below drops these entries.
  Frames(1);
  t->on = true;
  log.clear();
  Frames(1);
  // By the time t switches a on, its place in the Update pass is behind, so it gets no Update.
  // LateUpdate is a pass of its own that starts from the front, so a is in it again.
  EXPECT_THAT(log, ElementsAre("t:Update", "a:OnEnable", "b:Update", "a:LateUpdate", "b:LateUpdate"));
}
