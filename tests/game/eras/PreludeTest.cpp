// The story before the first game, and the story texts of every era change.
#include <fstream>
#include <sstream>

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/guide/PreludeController.h"
#include "game/guide/TypeWriter.h"
#include "game/presentation/TextTable.h"
#include "ErasFixture.h"

namespace game::test {
namespace {

// Runs an App of its own, driven by Step and Press, in place of the Frames and Run used by the
// main scene tests. StartPrelude must come first, as it sets both the app and the controller
// pointer.
class PreludeTest : public ErasFixture {
 protected:
  void StartPrelude() {
    ManagerUserInfo::SetDataByKey("prelude_watched", 0);
    // Committed before the app is built, so that the app finds the story unwatched when it loads
    // the preferences.
    engine::PlayerPrefs::Save();
    app::Options o;
    o.headless = true;
    o.dataDir = DataDir().string();
    o.seed = kSeed;
    app_ = std::make_unique<app::App>(o);
    ASSERT_TRUE(app_->Start());
    app_->Frame();
    app_->Frame();
    ASSERT_NE(engine::Engine::Instance().GetScene("Prelude"), nullptr);
    prelude_ = engine::Engine::Instance().GetScene("Prelude")->Find("PreludeCanvas")->GetComponent<PreludeController>();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) app_->Frame();
  }
  void Press(const std::string& target) {
    app::ScriptDriver driver(*app_);
    std::string error;
    EXPECT_TRUE(driver.Execute("press " + target, error)) << error;
  }
  void TearDown() override {
    // The app goes first, so that it is no longer alive while the base fixture tears down.
    app_.reset();
    ErasFixture::TearDown();
  }
  std::unique_ptr<app::App> app_;
  PreludeController* prelude_ = nullptr;
};

TEST_F(PreludeTest, TappingThroughShowsFifteenLinesInThreeActsThenTheMainScene) {
  StartPrelude();
  std::vector<std::string> keys;
  // The loop normally ends when the Prelude scene is gone. The bound of 30, twice the expected
  // lines, stops a story that never moves on.
  for (int i = 0; i < 30 && engine::Engine::Instance().GetScene("Prelude"); ++i) {
    keys.push_back(prelude_->GetDialogTag());
    // Acts are counted from 1 in _curAct but from 0 in the list.
    EXPECT_TRUE(prelude_->Acts[static_cast<size_t>(prelude_->_curAct - 1)]->activeSelf());
    Press("PreludeCanvas");  // finishes the typing
    EXPECT_TRUE(prelude_->TW->finished());
    Press("PreludeCanvas");  // the next line
    Step(2);
  }
  // Three acts of five lines each, so index 5 is the first line of act two.
  ASSERT_EQ(keys.size(), 15u);
  EXPECT_EQ(keys.front(), "act_one_1");
  EXPECT_EQ(keys[5], "act_two_1");
  EXPECT_EQ(keys.back(), "act_three_5");
  EXPECT_NE(engine::Engine::Instance().GetScene("mainScene"), nullptr);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("prelude_watched"), 1);
}

TEST_F(PreludeTest, AFinishedLineMovesOnByItselfAfterSixSeconds) {
  StartPrelude();
  // Ending the typing at once makes the six seconds count from here. After 5.9 s the line must
  // still stand, and 0.2 s more take it past the limit.
  prelude_->TW->Finish();
  for (int i = 0; i < static_cast<int>(5.9f / kFrame); ++i) Step();
  EXPECT_EQ(prelude_->GetDialogTag(), "act_one_1");
  for (int i = 0; i < static_cast<int>(0.2f / kFrame); ++i) Step();
  EXPECT_EQ(prelude_->GetDialogTag(), "act_one_2");
}

TEST_F(PreludeTest, SkippingOnTheFirstLineMarksThePreludeWatched) {
  StartPrelude();
  Press("BtnSkip");
  Step(3);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("prelude_watched"), 1);
  EXPECT_NE(engine::Engine::Instance().GetScene("mainScene"), nullptr);
  EXPECT_EQ(engine::Engine::Instance().GetScene("Prelude"), nullptr);
}

// Gathers 27 keys: 15 prelude lines, three lines for each of the three era changes, and a greeting
// for each era that can be entered, which leaves out era 1.
TEST(StoryTexts, EveryStoryLineHasItsTextInEnglishAndChinese) {
  std::vector<std::string> keys;
  for (const char* act : {"act_one_", "act_two_", "act_three_"})
    for (int i = 1; i <= 5; ++i) keys.push_back(act + std::to_string(i));
  for (int era = 1; era <= 3; ++era)
    for (int i = 1; i <= 3; ++i) keys.push_back("interlude_" + std::to_string(era) + "_" + std::to_string(i));
  for (int era = 2; era <= 4; ++era) keys.push_back("evolve_greeting_" + std::to_string(era));
  for (const char* lang : {"en", "zh-CN"}) {
    TextTable table;
    // All files of a language go into one table, so a key may stand in any of them.
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(TINYARK_ASSETS_DIR) / "Localization" / lang)) {
      std::ifstream in(f.path());
      std::stringstream content;
      content << in.rdbuf();
      table.Add(content.str(), f.path().string());
    }
    for (const std::string& key : keys) EXPECT_TRUE(table.Contains(key)) << lang << " " << key;
  }
}

TEST(TypeWriterText, TypesWholeCharactersEvenInChinese) {
  engine::Engine::Instance().Reset();
  engine::Scene scene("t");
  engine::Node* n = scene.AddRoot("T", true);
  auto* text = n->AddComponent<engine::Text>();
  auto* tw = n->AddComponent<TypeWriter>();
  // At 10 characters a second the steps below add up to 0.12, 0.24 and 0.44 s, which is 1, 2 and
  // then all 4 characters. Each Chinese character takes three bytes in UTF-8, so counting bytes
  // would cut one in half.
  tw->charsPerSecond = 10;
  int finished = 0;
  tw->onFinish = [&] { ++finished; };
  tw->Play("星球ab");
  // No app runs here, so the test sets the frame time itself and calls Update by hand.
  engine::Time::deltaTime = 0.12f;
  tw->Update();
  EXPECT_EQ(text->text(), "星");
  tw->Update();
  EXPECT_EQ(text->text(), "星球");
  EXPECT_FALSE(tw->finished());
  engine::Time::deltaTime = 0.2f;
  tw->Update();
  EXPECT_TRUE(tw->finished());
  EXPECT_EQ(text->text(), "星球ab");
  // Finishing a text that is already done must not call onFinish a second time.
  tw->Finish();
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace game::test
