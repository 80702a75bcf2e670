#include "EngineFixture.h"
#include "engine/Resources.h"

TEST_F(EngineTest, PrefabBuildsItsSubtreeAndMissingPathsGiveNothing) {
  engine::Resources::RegisterPrefab("Prefabs/Thing", [](engine::Node& root) { root.AddUIChild("part"); });
  engine::Node* parent = S().AddRoot("p", true);
  engine::Node* n = engine::Resources::Instantiate("Prefabs/Thing", parent);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->name(), "Thing");
  EXPECT_NE(n->Find("part"), nullptr);
  EXPECT_EQ(engine::Resources::Instantiate("Prefabs/Nothing", parent), nullptr);
  EXPECT_FALSE(engine::Resources::LoadText("config/NoSuchTable").has_value());
  EXPECT_FALSE(engine::Resources::LoadText("../CMakeLists.txt").has_value());
}
