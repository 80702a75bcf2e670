/*
 * Checks the animal glow on the HUD, a timer that fills with time and with counted taps, and the
 * FlashBloom statics that follow its progress and start the shake. The HudFixture tests move a
 * running scene on with Frames and Wait, while the FlashBloomTest ones call the statics directly.
 * FlashBloom's fields are static and outlive a test, so the last one sets shakeTime back to 0.
 */
#include "HudFixture.h"
#include "engine/PreferenceStore.h"
#include "game/state/ManagerUserInfo.h"
#include "game/presentation/effects/FlashBloom.h"
#include "platform/Haptics.h"

namespace game::test {
namespace {

using HudGlowTest = HudFixture;

TEST_F(HudGlowTest, ATapCountsAtMostOncePerThreeTenthsOfASecond) {
  Frames(20);  // past any gate from start-up
  const float gain = Hud().animalGlow._btnClickGain;
  auto tap = [this]() {
    // The difference isolates the tap: no frame runs between the two reads, so time adds nothing
    // to it.
    const float before = Hud().animalGlow._btnElapsed;
    Hud().GetAnimalByClick();
    return Hud().animalGlow._btnElapsed - before;
  };
  EXPECT_FLOAT_EQ(tap(), gain);
  EXPECT_FLOAT_EQ(tap(), 0);
  Wait(0.2f);
  EXPECT_FLOAT_EQ(tap(), 0);
  // 0.35 s now separate this tap from the counted one. The refused tap at 0.2 s did not restart
  // the gate, or only 0.15 s would have passed and this one would add nothing.
  Wait(0.15f);
  EXPECT_FLOAT_EQ(tap(), gain);
}

TEST_F(HudGlowTest, TheGlowFillsWithTimeAndAFullGlowDropsAnEggAndStartsOver) {
  Hud().animalGlow._btnElapsed = 0;
  Frames(1);
  EXPECT_FALSE(FlashBloom::Canshake());
  Wait(Hud().animalGlow._btnCountdown + 0.1f);
  ASSERT_TRUE(FlashBloom::Canshake());
  Hud().GetAnimalByClick();
  EXPECT_FLOAT_EQ(Hud().animalGlow._btnElapsed, 0);
  EXPECT_FALSE(Hud().animalGlow._getAnimalReady);
  EXPECT_GT(FlashBloom::shakeTime, 0);
  EXPECT_FALSE(FlashBloom::Canshake());
  Wait(0.35f);
  EXPECT_TRUE(Hud().animalGlow._getAnimalReady);
}

TEST_F(HudGlowTest, OutsideChinaTheGlowTakesTenSeconds) {
  // The fixture runs in English.
  EXPECT_FLOAT_EQ(Hud().animalGlow._btnCountdown, 10);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsSetLanguage"), 1);
}

// A player whose first run recorded simplified Chinese keeps the quicker glow.
class HudGlowChineseTest : public MainSceneFixture {};

TEST_F(HudGlowChineseTest, TheRecordedLanguageDecidesTheGlowTime) {
  ManagerUserInfo::SetDataByKey("IsSetLanguage", 1);
  ManagerUserInfo::SetDataByKey("DefaultLanguage", 40);
  StartMainScene();
  ASSERT_NE(CanvasManager::Instance(), nullptr);
  EXPECT_FLOAT_EQ(CanvasManager::Instance()->animalGlow._btnCountdown, 6);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DefaultLanguage"), 40);  // not overwritten by the device
}

TEST(FlashBloomTest, ProgressMapsOntoTheGlowFactor) {
  FlashBloom::SetProgress(0);
  EXPECT_FLOAT_EQ(FlashBloom::GlowFactor, 10);
  EXPECT_FALSE(FlashBloom::Canshake());
  // The factor falls in a straight line, 10 - 9 x progress: half way gives 10 - 4.5 = 5.5.
  FlashBloom::SetProgress(0.5f);
  EXPECT_FLOAT_EQ(FlashBloom::GlowFactor, 5.5f);
  FlashBloom::SetProgress(1);
  EXPECT_FLOAT_EQ(FlashBloom::GlowFactor, 1);
  EXPECT_TRUE(FlashBloom::Canshake());
}

TEST(FlashBloomTest, WithVibrationOffTheObjectShakesButThePhoneDoesNot) {
  platform::Haptics::Reset();
  FlashBloom::phoneShake = false;
  FlashBloom::SetShake();
  EXPECT_FLOAT_EQ(FlashBloom::shakeTime, FlashBloom::shakeBeginTime);
  EXPECT_EQ(platform::Haptics::count(), 0);
  FlashBloom::phoneShake = true;
  FlashBloom::SetShake();
  EXPECT_EQ(platform::Haptics::count(), 1);
  FlashBloom::shakeTime = 0;
}

}  // namespace
}  // namespace game::test
