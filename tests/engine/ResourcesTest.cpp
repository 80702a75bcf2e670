/*
 * Checks that a registered prefab builds its subtree under a given parent, that text assets are
 * found by path, and that a path leading nowhere gives null or an empty optional.
 */
#include "EngineFixture.h"
#include "engine/Resources.h"

#include <filesystem>

TEST_F(EngineTest, PrefabBuildsItsSubtreeAndMissingPathsGiveNothing) {
  engine::Resources::RegisterPrefab("Prefabs/Thing", [](engine::Node& root) { root.AddUIChild("part"); });
  engine::Node* parent = S().AddRoot("p", true);
  engine::Node* n = engine::Resources::Instantiate("Prefabs/Thing", parent);
  ASSERT_NE(n, nullptr);
  // The new node is named after the last part of the prefab path.
  EXPECT_EQ(n->name(), "Thing");
  EXPECT_NE(n->Find("part"), nullptr);
  EXPECT_EQ(engine::Resources::Instantiate("Prefabs/Nothing", parent), nullptr);
  EXPECT_FALSE(engine::Resources::LoadText("config/NoSuchTable").has_value());
  EXPECT_FALSE(engine::Resources::LoadText("../CMakeLists.txt").has_value());
}

TEST_F(EngineTest, TextAssetsFindTheirFolderWhateverTheCaseOfItsName) {
  // The shipped assets: the tables live in config/, the game names the older text table
  // "Config/LocalizeXML".
  ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::path(TINYARK_ASSETS_DIR) / "config"));
  // With a second folder of this name, or a file system that ignores case, the loads below would
  // succeed without the engine matching the folder name itself.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(TINYARK_ASSETS_DIR) / "Config"));
  EXPECT_TRUE(engine::Resources::LoadText("Config/LocalizeXML").has_value());
  EXPECT_TRUE(engine::Resources::LoadText("CONFIG/BuildInfo").has_value());
  EXPECT_FALSE(engine::Resources::LoadText("config/localizexml").has_value()) << "file names keep their case";
  EXPECT_FALSE(engine::Resources::LoadText("Config/../../CMakeLists.txt").has_value());
}
