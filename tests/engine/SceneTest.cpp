/*
 * Checks which scenes and nodes remain after single loads, additive loads and an unload.
 * Registered functions fill a scene when it is loaded, and the root names show which scenes are
 * there.
 */
#include "EngineFixture.h"

namespace {
struct Mover : engine::Component {
  void Update() override {
    if (!loaded) engine::Engine::Instance().LoadScene("Other");
    loaded = true;
  }
  bool loaded = false;
};
}  // namespace

TEST_F(EngineTest, SingleLoadReplacesScenesButKeepsPersistentNodes) {
  E().RegisterScene("Other", [](engine::Scene& s) { s.AddRoot("otherRoot"); });
  E().RegisterScene("Overlay", [](engine::Scene& s) { s.AddRoot("overlayRoot"); });
  engine::Node* keep = S().AddRoot("keeper");
  E().DontDestroyOnLoad(keep);
  S().AddRoot("gone");

  E().LoadScene("Overlay", engine::Engine::LoadMode::Additive);
  EXPECT_EQ(E().sceneCount(), 2);
  EXPECT_NE(E().Find("overlayRoot"), nullptr);

  S().AddRoot("m")->AddComponent<Mover>();
  Frames(1);  // a load asked for during a frame happens at its end
  // The single load drops Overlay as well as Test, and the kept node does not count as a scene.
  EXPECT_EQ(E().sceneCount(), 1);
  EXPECT_EQ(E().activeScene()->name(), "Other");
  EXPECT_EQ(E().Find("gone"), nullptr);
  // The same pointer comes back: the node itself is carried over, not a copy.
  EXPECT_EQ(E().Find("keeper"), keep);
  EXPECT_FALSE(E().LoadScene("Nowhere"));
}

TEST_F(EngineTest, UnloadingAnAdditiveSceneLeavesTheRest) {
  E().RegisterScene("Overlay", [](engine::Scene& s) { s.AddRoot("x"); });
  S().AddRoot("x");
  E().LoadScene("Overlay", engine::Engine::LoadMode::Additive);
  EXPECT_EQ(E().Find("x")->scene()->name(), "Overlay");  // topmost scene first
  E().UnloadScene("Overlay");
  EXPECT_EQ(E().sceneCount(), 1);
  EXPECT_EQ(E().Find("x")->scene()->name(), "Test");
}
