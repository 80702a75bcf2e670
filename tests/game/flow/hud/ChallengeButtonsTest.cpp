/*
 * Checks when the challenge buttons appear on the HUD and where each one leads. The visibility
 * test changes saved keys and restarts the app, while the entry test walks one table of buttons,
 * pressing each from a fresh main scene. A button whose game is present must close the screen,
 * switch scene and report its event once; otherwise it must warn and stay where it is.
 */
#include "HudFixture.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/flow/ChallengeEntries.h"
#include "game/flow/hud/ChallengeLauncher.h"
#include "game/state/ManagerUserInfo.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {

// Ties a button's node to its game, the tracking event it reports and the scene it should end in.
struct ChallengeButton {
  const char* node;
  ChallengeGame game;
  const char* event;
  const char* scene;
};
const ChallengeButton kButtons[] = {
    {"ChallengeMode3Btn", ChallengeGame::Capture, "Challenge_SJM", "CaptureAnimal"},
    {"ChallengeMode2Btn", ChallengeGame::Chicken, "Challenge_Chicken", "Level 0"},
    {"ChallengeBtn", ChallengeGame::Runner, "Challenge_CowBoy", "Main"},
};

// SetUp doesn't start the scene here, so a test can write saved keys before the first start.
class ChallengeButtonsTest : public MainSceneFixture {
 protected:
  CanvasManager& Hud() { return *CanvasManager::Instance(); }
  std::string Warning() {
    return Hud().Warning->activeSelf() ? Hud().Warning->GetChild(0)->GetComponent<engine::Text>()->text() : "";
  }
};

TEST_F(ChallengeButtonsTest, TheButtonsWaitForTheChallengeLesson) {
  ManagerUserInfo::SetDataByKey("NewPlayerStep5", 0);
  StartMainScene();
  EXPECT_FALSE(Find("ChallengeToggle")->activeSelf());
  ManagerUserInfo::SetDataByKey("NewPlayerStep5", 1);
  RestartApp();
  ASSERT_TRUE(Find("ChallengeToggle")->activeInHierarchy());
  EXPECT_FALSE(Find("ChallengePanel")->activeSelf()) << "the tray opens on a press";
  Run("press ChallengeToggle");
  for (const auto& b : kButtons) EXPECT_TRUE(Find(b.node)->activeInHierarchy()) << b.node;
  ManagerUserInfo::SetDataByKey("key_captureLevel", 4);
  // The level label is refreshed by InitData, so the changed key needs this call to show.
  Hud().InitData();
  EXPECT_EQ(Hud().CaptureAnimalText->text(), "Level 4");
  Run("press ChallengeToggle");
  EXPECT_FALSE(Find("ChallengePanel")->activeSelf());
}

TEST_F(ChallengeButtonsTest, EachButtonEntersItsGameOnceOrSaysComingSoon) {
  bool started = false;
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.node);
    // The previous button may have left a game scene active, so the app is restarted to get back
    // to the main scene.
    if (started) RestartApp();
    else StartMainScene();
    started = true;
    // Start-up or an earlier button may have logged events; clearing them makes the count below
    // belong to this press.
    platform::Tracking::Instance().Clear();
    Run("press ChallengeToggle");
    Run(std::string("press ") + b.node);
    // Which games are present depends on the registered entries, so both outcomes are covered and
    // the table needs no change.
    if (!ChallengeEntries::Has(b.game)) {
      EXPECT_EQ(Warning(), "Coming soon");
      Wait(1);
      EXPECT_EQ(engine::Engine::Instance().activeScene()->name(), "mainScene");
      EXPECT_EQ(platform::Tracking::Instance().Count(b.event), 0);
      continue;
    }
    // A second press while the screen closes does nothing more.
    Run(std::string("press ") + b.node);
    EXPECT_EQ(Hud().challengeLauncher->transitionAnim->lastTrigger(), "Close");
    EXPECT_EQ(engine::Engine::Instance().activeScene()->name(), "mainScene") << "the screen closes first";
    Wait(0.6f);
    EXPECT_EQ(engine::Engine::Instance().activeScene()->name(), b.scene);
    EXPECT_EQ(platform::Tracking::Instance().Count(b.event), 1);
    // Gives the main scene time to go away, so that the game's scene is the one left loaded.
    Wait(0.6f);
    EXPECT_EQ(engine::Engine::Instance().sceneCount(), 1);
  }
}

}  // namespace
}  // namespace game::test
