/*
 * Covers the settings drop-down with its switches and the tap on a locked tile. The switches are
 * checked on three levels that must agree: the nodes shown, the stored preference and the flag the
 * effects read. Both the drop-down and the lock depend on whether a window is in the way, so tests
 * open windows or set global flags and undo them afterwards.
 */
#include "HudFixture.h"
#include "engine/PreferenceStore.h"
#include "game/board/ClickLock.h"
#include "game/flow/hud/ButtonSwitch.h"
#include "game/flow/hud/UISettings.h"
#include "game/presentation/WindowFlags.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/GameFlags.h"

namespace game::test {
namespace {

using HudComponentsTest = HudFixture;

TEST_F(HudComponentsTest, SettingSwitchesReadDefaultOnAndWriteWhatTheyShow) {
  // Both preferences are set up before the panel opens, one missing and one off, so the switches
  // must take their first state from the store.
  engine::PlayerPrefs::DeleteKey("PhoneShake");
  engine::PlayerPrefs::SetInt("SoundMusic", 0);
  Run("press BtnSettings");
  ASSERT_TRUE(Find("SettingsPanel")->activeSelf());
  auto* vibration = Find("SwitchPhoneShake")->GetComponent<ButtonSwitch>();
  auto* music = Find("SwitchSoundMusic")->GetComponent<ButtonSwitch>();
  EXPECT_TRUE(vibration->isOn);
  // The fallback of -1 tells a missing key from a stored 0, so this proves that the default was
  // written and not merely shown.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PhoneShake", -1), 1);
  EXPECT_FALSE(music->isOn);
  EXPECT_TRUE(music->off->activeSelf());
  EXPECT_FALSE(music->on->activeSelf());

  vibration->Switch();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PhoneShake", -1), 0);
  EXPECT_FALSE(FlashBloom::phoneShake);
  vibration->Switch();
  EXPECT_TRUE(FlashBloom::phoneShake);
  Run("press BtnSettings");
  EXPECT_FALSE(Find("SettingsPanel")->activeSelf());
}

// The drop-down stays for presses on itself; a press anywhere else, a window or an ad closes it.
TEST_F(HudComponentsTest, TheSettingsDropDownClosesOnAPressOutsideAWindowOrAnAd) {
  // Each way of closing brings its own undo, so that an open window or a set ad flag doesn't carry
  // over into the next case.
  struct Case {
    const char* what;
    std::function<void()> act, undo;
  };
  const Case cases[] = {
      {"a press outside", [this] { Run("press 360,900"); }, [] {}},
      {"a window", [this] { Run("press LevelBadge"); }, [this] { Run("press BtnClose"); }},
      {"an ad", [] { GameFlags::isAd = true; }, [] { GameFlags::isAd = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("press BtnSettings");
    ASSERT_TRUE(Find("SettingsPanel")->activeSelf());
    Run("press SwitchSoundMusic");  // its own rows keep it open
    Run("press Toggle");
    EXPECT_TRUE(Find("SettingsPanel")->activeSelf());
    c.act();
    Frames(1);
    EXPECT_FALSE(Find("SettingsPanel")->activeSelf());
    // The component's own flag must follow the panel even when something other than its button
    // closed it.
    EXPECT_FALSE(Find("BtnSettings")->GetComponent<UISettings>()->isOpen);
    c.undo();
    Frames(1);
  }
}

TEST_F(HudComponentsTest, ALockTapOpensTheMistInfoOnlyWithoutAWindowLayer) {
  engine::Node* lock = MainScene().AddRoot("TestLock");
  auto* click = lock->AddComponent<ClickLock>();
  engine::Node* info = Find("MistInfo");
  ASSERT_NE(info, nullptr);
  WindowFlags::isUILayer = true;
  click->OnClick();
  EXPECT_FALSE(info->activeSelf());
  WindowFlags::isUILayer = false;
  click->OnClick();
  EXPECT_TRUE(info->activeSelf());

  // Tilts the camera's up direction by 45 degrees, to about (0.707, 0.707, 0), so a lock left at
  // its default rotation would fail.
  Game().CameraUp = glm::normalize(glm::vec3(1, 1, 0));
  Frames(1);
  // The lock is a root node, so its local rotation is also its world rotation. Both vectors have
  // length 1, and a dot product of 1 means that they point the same way.
  const glm::vec3 up = lock->localRotation * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(up, Game().CameraUp), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
