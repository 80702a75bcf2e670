/*
 * Sends the game to the background and back and checks what survives: the played time, the saved
 * preferences and the ad flag, along with the delayed end of player control after a drag. The ad
 * flag decides how a pause counts: while it is set, isBack stays off and the resume leaves the
 * played time alone. Flags and counters are shared state, so the tests set them after the scene
 * has started and before the pause.
 */
#include "../MainSceneFixture.h"
#include "game/ads/AdsManagerScript.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/GameFlags.h"
#include "game/state/SessionCounters.h"

namespace game::test {
namespace {


class AppLifecycleTest : public MainSceneFixture {};

TEST_F(AppLifecycleTest, BackFromTheHomeScreenRestartsThePlayedTime) {
  StartMainScene();
  SessionCounters::Get().curOnLineTime = 50;
  Run("pause");
  EXPECT_TRUE(GameFlags::isBack);
  Run("resume");
  EXPECT_FALSE(GameFlags::isBack);
  EXPECT_FLOAT_EQ(SessionCounters::Get().curOnLineTime, 0.0f);
}

TEST_F(AppLifecycleTest, BackFromAnAdKeepsThePlayedTime) {
  StartMainScene();
  SessionCounters::Get().curOnLineTime = 50;
  GameFlags::isAd = true;
  Run("pause");
  EXPECT_FALSE(GameFlags::isBack);
  Run("resume");
  EXPECT_FLOAT_EQ(SessionCounters::Get().curOnLineTime, 50.0f);
}

TEST_F(AppLifecycleTest, GoingToTheBackgroundFlushesThePreferences) {
  StartMainScene();
  ManagerUserInfo::SetDataByKey("ShowRateLv", 7);
  Run("pause");
  // A second store on the same file sees only what was committed.
  engine::PreferenceStore other;
  ASSERT_TRUE(other.Open(DataDir() / "prefs.sqlite"));
  EXPECT_EQ(other.GetInt("ShowRateLv"), 7);
}

TEST_F(AppLifecycleTest, AClosedInterstitialClearsTheAdFlag) {
  StartMainScene();
  GameFlags::isAd = true;
  AdsManagerScript::InterstitialAdCompleted.Raise(AdNetworkId::Default, AdLocation::Default);
  EXPECT_FALSE(GameFlags::isAd);
}

TEST_F(AppLifecycleTest, PlayerControlIsReleasedOneSecondAfterTheDragUnlessANewDragBegan) {
  StartMainScene();
  Game().SetPlayerControl(true);
  Game().SetPlayerControl(false);
  // The drag ends at once, but control lingers for a second.
  EXPECT_TRUE(Game().isPlayerControl);
  EXPECT_FALSE(Game().isOnDrag);
  Wait(1.1f);
  EXPECT_FALSE(Game().isPlayerControl);

  Game().SetPlayerControl(true);
  Game().SetPlayerControl(false);
  Wait(0.5f);
  Game().SetPlayerControl(true);
  // This is 1.2 s after the first release, so its one-second timer would have fired by now had the
  // new drag not overruled it.
  Wait(0.7f);
  EXPECT_TRUE(Game().isPlayerControl);
}

}  // namespace
}  // namespace game::test
