#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    dir = fs::temp_directory_path() / ("prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, file;
};

TEST_F(PreferenceStoreTest, TypedValuesSurviveAReopen) {
  {
    engine::PreferenceStore p;
    ASSERT_TRUE(p.Open(file));
    p.SetInt("lv", 7);
    p.SetFloat("speed", 2.5f);
    p.SetString("coins", "123.45");
    p.SetString("gone", "x");
    p.DeleteKey("gone");
    EXPECT_TRUE(p.Save());
    p.SetInt("unsaved", 1);  // never saved: lost on purpose
  }
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("lv"), 7);
  EXPECT_FLOAT_EQ(p.GetFloat("speed"), 2.5f);
  EXPECT_EQ(p.GetString("coins"), "123.45");
  EXPECT_FALSE(p.HasKey("gone"));
  EXPECT_FALSE(p.HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, MissingOrOtherKindReadsAsTheDefault) {
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  p.SetString("name", "ark");
  EXPECT_EQ(p.GetInt("nothing", 42), 42);
  EXPECT_EQ(p.GetInt("name", 5), 5);
  EXPECT_FLOAT_EQ(p.GetFloat("name", 1.5f), 1.5f);
  EXPECT_EQ(p.GetString("nothing", "def"), "def");
}

TEST_F(PreferenceStoreTest, GarbageFileIsMovedAsideAndDefaultsServe) {
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database at all, just some bytes that happen to be here";
  }
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("lv", 1), 1);
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite.bad"));
  p.SetInt("lv", 3);
  EXPECT_TRUE(p.Save());
  engine::PreferenceStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("lv"), 3);
}
