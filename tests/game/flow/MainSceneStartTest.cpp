/*
 * Exercises the start of the main scene from a given saved state. A test usually writes saved
 * values through ManagerUserInfo first, starts the scene, then lets frames or seconds pass and
 * checks the flags, BoostState, Purse or the JSON state report. The order matters: a boost or
 * income written before the start is what the scene restores, while values changed afterwards test
 * the running scene or its next load. Later loads and app restarts show which effects must happen
 * once and which must carry over.
 */
#include <nlohmann/json.hpp>

#include "../MainSceneFixture.h"
#include "app/StateReport.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManagerScript.h"
#include "game/presentation/SoundManager.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"
#include "game/state/XmlManager.h"
#include "platform/PurchaseStore.h"

namespace game::test {
namespace {

using D = DataManager;

class MainSceneStartTest : public MainSceneFixture {};

TEST_F(MainSceneStartTest, LauncherOpensTheMainSceneOnceThePreludeWasWatched) {
  StartMainScene();
  const auto state = nlohmann::json::parse(app::StateReport::State());
  EXPECT_EQ(state["scenes"], nlohmann::json::array({"mainScene"}));
  EXPECT_TRUE(GameFlags::GAMESTART);
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("Name"), "Custom");
}

// Loading the scene a second time must leave the first pair of managers in place, so the pointers
// taken before the reload are compared with those after it.
TEST_F(MainSceneStartTest, ReenteringTheMainSceneKeepsOneSoundAndOneAdsManager) {
  StartMainScene();
  SoundManager* sound = SoundManager::Instance();
  AdsManagerScript* ads = AdsManagerScript::Instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(ads, nullptr);
  engine::Engine::Instance().LoadScene("mainScene");
  Frames(2);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(AdsManagerScript::Instance(), ads);
  int sounds = 0;
  // The search covers the tree of every loaded scene, so a second sound manager is found wherever
  // its node sits. Nodes already marked destroyed do not count, as they may still hang in the
  // tree.
  for (engine::Scene* s : engine::Engine::Instance().scenes()) {
    std::vector<SoundManager*> found;
    s->root()->GetComponentsInChildren<SoundManager>(found, true);
    for (SoundManager* m : found) sounds += m->node()->destroyed() ? 0 : 1;
  }
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(GameFlags::GAMESTART);
  // Unlike the two managers above, the game manager has to belong to the scene now loaded.
  EXPECT_EQ(CarGameManager::Instance()->node()->scene()->name(), "mainScene");
}

TEST_F(MainSceneStartTest, FirstRunShowsThePreludeWhoseSkipRecordsItAndOpensTheMainScene) {
  // The flag must be cleared before the app starts, since the start chooses between the prelude
  // and the main scene by it. The app is built by hand here because StartMainScene expects to end
  // in the main scene.
  ManagerUserInfo::SetDataByKey("prelude_watched", 0);
  engine::PlayerPrefs::Save();
  app::Options o;
  o.headless = true;
  o.dataDir = DataDir().string();
  o.seed = kSeed;
  app::App app(o);
  ASSERT_TRUE(app.Start());
  app.Frame();
  app.Frame();
  ASSERT_NE(engine::Engine::Instance().GetScene("Prelude"), nullptr);
  EXPECT_EQ(engine::Engine::Instance().GetScene("mainScene"), nullptr);

  app::ScriptDriver driver(app);
  std::string error;
  ASSERT_TRUE(driver.Execute("press BtnSkip", error)) << error;
  // The skip only requests the change of scene, so a few frames run before the result is checked.
  // Should this command fail, the expectations below would show it.
  driver.Execute("frames 3", error);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("prelude_watched"), 1);
  EXPECT_NE(engine::Engine::Instance().GetScene("mainScene"), nullptr);
  EXPECT_EQ(engine::Engine::Instance().GetScene("Prelude"), nullptr);
  EXPECT_TRUE(GameFlags::GAMESTART);
}

// The saved 30 seconds bring the factor up to 4 at once. After 31 seconds the boost has run out,
// the factor is back at 1, and both the running and the saved time are exactly zero, not negative.
TEST_F(MainSceneStartTest, SavedSpeedBoostResumesFromTheFirstFrameAndEndsOnItsBase) {
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 30.0f);
  StartMainScene();
  EXPECT_TRUE(GameFlags::isSpeedUp);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 4.0f);
  Wait(31);
  EXPECT_FALSE(GameFlags::isSpeedUp);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.0f);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeedTime, 0.0f);
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime"), 0.0f);
}

// The boost multiplies the member's own base instead of replacing it: 1.5 * 4 = 6 while it runs,
// and 1.5 again once its 2 seconds are over.
TEST_F(MainSceneStartTest, GoldMemberSpeedBoostRunsAtSixAndReturnsToOneAndAHalf) {
  ManagerUserInfo::SetDataByKey("IsGoldVip", 1);
  ManagerUserInfo::SetDataByKey("SpeedBuffNum", 1.5f);
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 2.0f);
  platform::PurchaseStore::Instance().Own("Gold Membership");
  StartMainScene();
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 6.0f);
  Wait(3);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.5f);
}

// The base of 1.2 times 5 gives 6. Reading 6 again two seconds later shows that the factor is not
// applied per frame, and 1.2 at the end shows that it is taken off just once.
TEST_F(MainSceneStartTest, SavedIncomeBoostMultipliesOnceAndDividesOnce) {
  ManagerUserInfo::SetDataByKey("IncomeBuffNum", 1.2f);
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", 5.0f);
  StartMainScene();
  EXPECT_TRUE(GameFlags::isIncomeUp);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, 6.0f);
  Wait(2);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, 6.0f);
  auto* rain = Find("goldRainEffect")->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(rain->isPlaying());
  // Together with the wait above this makes 6 seconds, past the saved 5, so the rain stops along
  // with the boost.
  Wait(4);
  EXPECT_FALSE(rain->isPlaying());
  EXPECT_FALSE(GameFlags::isIncomeUp);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, 1.2f);
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("BuffIncomeTime"), 0.0f);
}

// The text shows the income with its factors applied: 10 * 4 = 40 with the speed boost, then 40 *
// 5 = 200 once the income boost joins in.
TEST_F(MainSceneStartTest, ShownIncomeCarriesTheSpeedAndIncomeFactors) {
  ManagerUserInfo::SetDataByKey("NewPlayer", 1);
  // One level-10 runner makes up the saved income: 10 a second in thousands.
  XmlManager::EncryptSaveXML("<BlockInfo><Block0><BlockId>0</BlockId><BuildId>10</BuildId><BuildLv>10</BuildLv>"
                              "<BuildState>1</BuildState></Block0></BlockInfo>",
                              XmlManager::GetPersistentFilePath("BlockInfoXML"));
  ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("10"));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 1);
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 100.0f);
  StartMainScene();
  Frames(1);
  auto* text = Find("incomeSecText")->GetComponent<engine::Text>();
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix
  // and leaves the unit after the number open.
  EXPECT_EQ(text->text().rfind("40", 0), 0u) << text->text();
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", 10.0f);
  // The boost is switched on by hand in the running scene, so time left, factor and flag have to
  // be set together to form a consistent state.
  BoostState::Get().buffIncomeTime = 10;
  BoostState::Get().buffIncome *= 5;
  GameFlags::isIncomeUp = true;
  Frames(1);
  EXPECT_EQ(text->text().rfind("200", 0), 0u) << text->text();
}

TEST_F(MainSceneStartTest, BoostTimersAreSavedEverySecondAndSurviveARestart) {
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 100.0f);
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", 50.0f);
  ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", 20.0f);
  StartMainScene();
  Wait(0.5f);
  // Not a whole second yet: the saved values are the old ones.
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime"), 100.0f);
  // 10.5 seconds have now passed, which leaves 100 - 10.5 = 89.5. Saving happens once a second, so
  // the stored value may lag by up to a second, hence the tolerance of 1.1.
  Wait(10);
  const float saved = ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime");
  EXPECT_NEAR(saved, 89.5f, 1.1f);
  EXPECT_NEAR(ManagerUserInfo::GetFloatDataByKey("BuffIncomeTime"), 39.5f, 1.1f);

  RestartApp();
  EXPECT_TRUE(GameFlags::isSpeedUp);
  EXPECT_TRUE(GameFlags::isIncomeUp);
  // The restart goes on from the saved time, not from the original 100. The income factor is 5 and
  // not 25, so restoring the boost does not multiply on top of the earlier run's factor.
  EXPECT_NEAR(BoostState::Get().buffSpeedTime, saved, 0.1f);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, 5.0f);
}

TEST_F(MainSceneStartTest, BoostsStandStillWhileAnotherSceneLiesOnTop) {
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 60.0f);
  StartMainScene();
  auto& e = engine::Engine::Instance();
  e.RegisterScene("Interlude", [](engine::Scene&) {});
  e.LoadScene("Interlude", engine::Engine::LoadMode::Additive);
  Frames(1);
  // The time is read only after a frame with the second scene loaded. From then on it must not
  // move at all, and it runs on from the same value once that scene is gone.
  const float before = BoostState::Get().buffSpeedTime;
  Wait(5);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeedTime, before);
  e.UnloadScene("Interlude");
  Wait(5);
  EXPECT_NEAR(BoostState::Get().buffSpeedTime, before - 5, 0.1f);
}

TEST_F(MainSceneStartTest, ChickenWinningsArePaidOnceAtStart) {
  StartMainScene();
  const double before = Purse::Get().diamond.number;
  // The winnings are the stored amount times the ratio, 4 * 3 = 12 diamonds, and are paid when the
  // scene loads.
  engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", 4.0f);
  SessionCounters::Get().isChallengeWin = true;
  SessionCounters::Get().ChallengeRewardRatio = 3;
  engine::Engine::Instance().LoadScene("mainScene");
  Frames(2);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, before + 12.0);
  EXPECT_FALSE(SessionCounters::Get().isChallengeWin);
  EXPECT_EQ(SessionCounters::Get().ChallengeRewardRatio, 1);
  // The fallback of -1 tells a stored zero from a missing key: the amount must be reset, not
  // removed.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", -1), 0.0f);
  engine::Engine::Instance().LoadScene("mainScene");
  Frames(2);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, before + 12.0);
}

TEST_F(MainSceneStartTest, OneRunnerSlotMarkerPerAllowedRunner) {
  StartMainScene();
  EXPECT_EQ(static_cast<int>(Game().paths.size()), PlayerProgress::Get().roleMaxNum);
  // Raising the limit in a running scene takes effect through CreatePaths. The frame after it lets
  // the container settle, so that it holds 4 markers and not the old ones as well.
  PlayerProgress::Get().roleMaxNum = 4;
  Game().CreatePaths();
  Frames(1);
  EXPECT_EQ(Game().paths.size(), 4u);
  EXPECT_EQ(Game().pathContainer->childCount(), 4);
  auto* label = Find("pathContent")->GetComponent<engine::Text>();
  EXPECT_NE(label->text().find("0/4"), std::string::npos) << label->text();
}

// A name the game services hand over is outside input: bytes that are not UTF-8 are reported
// replaced, and the report stays one line of JSON.
TEST_F(MainSceneStartTest, AStateWithANameThatIsNotUtf8IsStillReported) {
  StartMainScene();
  Run("services signin Mi\xff\x9b");
  Frames(40);
  Run("services rank 2");
  Run("press BtnRank");  // the ranking shows the player's name
  Frames(60);
  const std::string line = app::StateReport::State();
  // With exceptions turned off, a bad report gives a discarded value, and the failure can print
  // the line itself.
  const auto state = nlohmann::json::parse(line, nullptr, false);
  ASSERT_FALSE(state.is_discarded()) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, which must stand right after
  // the intact "Mi".
  EXPECT_NE(state.dump().find("Mi\xef\xbf\xbd"), std::string::npos) << "the name, its bad bytes replaced";
}

TEST_F(MainSceneStartTest, StateReportCarriesTheContractFields) {
  StartMainScene();
  const auto state = nlohmann::json::parse(app::StateReport::State());
  // For most fields only their presence is checked, so a renamed or dropped key fails here with
  // its name.
  for (const char* key : {"scenes", "coins", "diamond", "pathCoins", "incomeSec", "incomeAll", "lv", "exp", "allExp",
                          "getMaxBuildLv", "roleNum", "roleMaxNum", "MaxBlocksOfLevel", "era", "mist", "buffSpeed",
                          "buffIncome", "boosts", "slots", "blocks", "windows", "flags", "warning"})
    EXPECT_TRUE(state.contains(key)) << key;
  EXPECT_TRUE(state["coins"].contains("m") && state["coins"].contains("u") && state["coins"].contains("text"));
  EXPECT_EQ(state["lv"], 1);
  EXPECT_EQ(state["era"], 1);
  EXPECT_EQ(state["mist"], 0);
  for (const char* key : {"speed", "income", "autoMerge"}) EXPECT_TRUE(state["boosts"].contains(key)) << key;
  for (const char* key : {"isUILayer", "isUIOpen", "isPopUp", "isAd"}) EXPECT_TRUE(state["flags"].contains(key)) << key;
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Runs the same start on the shipped tables instead of the fixture's own small ones.
class ShippedTablesStartTest : public MainSceneFixture {
 protected:
  bool UseShippedTables() const override { return true; }
};

TEST_F(ShippedTablesStartTest, TheShippedTablesStartAPlayableGame) {
  StartMainScene();
  EXPECT_EQ(PlayerProgress::Get().lv, 1);
  EXPECT_EQ(D::CurEra(), 1);
  // Mostly lower bounds, so that retuning the tables does not break the test; the starting level,
  // era and coins are fixed.
  EXPECT_GT(ManagerUserInfo::MaxLevel, 1);
  EXPECT_FALSE(GameTables::Get().BubbleRewards.empty());
  EXPECT_GT(PlayerProgress::Get().MaxBlocksOfLevel, 0);
  EXPECT_EQ(Purse::Get().coins.ToString(), "20K");
}

}  // namespace
}  // namespace game::test
