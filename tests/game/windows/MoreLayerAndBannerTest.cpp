/*
 * Checks the tabbed window, whose tabs unlock by animal level, and the banner that announces
 * boosts. For the window, the level is set before opening, which decides the open tabs and the
 * starting page; presses then either slide to a page or raise a warning naming the level needed.
 * For the banner, entries are queued and time is run forward to see when each one shows.
 */
#include "../flow/hud/HudFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/hud/CarBannerView.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/windows/MoreLayerView.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {
namespace {

class MoreLayerTest : public HudFixture {
 protected:
  // The tests expect exact unlock levels and quest wording, so they run on the shipped tables.
  bool UseShippedTables() const override { return true; }
  // The level goes in before the window opens, because opening picks the first unlocked tab from
  // it.
  MoreLayerView& Open(int animalLevel) {
    PlayerProgress::Get().getMaxBuildLv = animalLevel;
    WindowRegistry::Instance()->Open("MoreLayerView");
    return *WindowRegistry::Instance()->View<MoreLayerView>("MoreLayerView");
  }
  std::string WarningText() { return Find("Warning")->GetComponentInChildren<engine::Text>()->text(); }
};

// Level 9 lies between the two gates: the quests open at 8 and the boosts at 10, while the third
// tab is open at both levels tested below ten.
TEST_F(MoreLayerTest, AtAnimalLevelNineTheQuestsTabIsOpenAndTheBoostsTabGreyAndLocked) {
  MoreLayerView& v = Open(9);
  EXPECT_TRUE(WindowFlags::isUILayer);
  EXPECT_TRUE(WindowFlags::isUIOpen);
  EXPECT_EQ(v._curIndex, 0);  // it opens on the first open tab, the quests
  EXPECT_TRUE(v.TabOpen(0));
  EXPECT_FALSE(v.objLock[0]->activeSelf());
  EXPECT_FALSE(v.TabOpen(1));
  EXPECT_TRUE(v.objLock[1]->activeSelf());
  EXPECT_NE(v.TabIcon[1]->color, v.TabIcon[0]->color);  // grey
  EXPECT_TRUE(v.TabOpen(2));

  // Anywhere on the locked tab, not only on its lock, the tap says what opens it.
  Run("press TabButton1");
  Frames(1);
  EXPECT_EQ(v._curIndex, 0);
  EXPECT_TRUE(Find("Warning")->activeSelf());
  EXPECT_EQ(WarningText(), "Boosts open at Animal Lv. 10");
}

TEST_F(MoreLayerTest, BelowLevelEightBothGatedTabsAreClosedFromTenAllAreOpen) {
  MoreLayerView& v = Open(7);
  EXPECT_FALSE(v.TabOpen(0));
  EXPECT_FALSE(v.TabOpen(1));
  EXPECT_EQ(v._curIndex, 2);  // only the membership is open
  Run("press TabButton0");
  Frames(1);
  EXPECT_EQ(WarningText(), "Daily quests open at Animal Lv. 8");
  WindowRegistry::Instance()->Close("MoreLayerView");
  // The returned reference is dropped because v still refers to the same view, which is kept when
  // the window closes.
  Open(10);
  EXPECT_TRUE(v.TabOpen(0));
  EXPECT_TRUE(v.TabOpen(1));
  EXPECT_FALSE(v.objLock[1]->activeSelf());
  EXPECT_EQ(v._curIndex, 0);
}

TEST_F(MoreLayerTest, ATabSlidesItsPageInWithinTheMoveTime) {
  MoreLayerView& v = Open(12);
  const float w = v.Menus[2]->Size().x;
  Run("press TabButton2");
  EXPECT_TRUE(v._isSwitching);
  // The new page starts about one page width to the right. The 0.85 leaves room for the part of
  // the slide already played during the press.
  EXPECT_GE(v.Menus[2]->localPosition.x, 0.85f * w);  // from 0 to 2: the new page comes from the right
  EXPECT_TRUE(v.TabButtons[2]->node()->GetChild(0)->activeSelf());
  EXPECT_FALSE(v.TabButtons[0]->node()->GetChild(0)->activeSelf());
  Wait(0.1f);
  EXPECT_LT(v.Menus[2]->localPosition.x, w);
  EXPECT_GT(v.Menus[2]->localPosition.x, 0);
  // Together with the wait above this makes 0.3 s, by which time the slide has ended and the page
  // rests exactly at zero.
  Wait(0.2f);
  EXPECT_FALSE(v._isSwitching);
  EXPECT_EQ(v._curIndex, 2);
  EXPECT_EQ(v.Menus[2]->localPosition, glm::vec3(0));
  EXPECT_GT(std::abs(v.Menus[0]->localPosition.x), w);  // out of sight

  // A second tap during a slide finishes the first where it was going.
  Run("press TabButton1");
  Frames(2);
  Run("press TabButton0");
  Wait(0.4f);
  EXPECT_EQ(v._curIndex, 0);
  EXPECT_EQ(v.Menus[0]->localPosition, glm::vec3(0));
  // The page whose slide was cut short must also end up out of sight, not stuck halfway.
  EXPECT_GT(std::abs(v.Menus[1]->localPosition.x), w);
}

TEST_F(MoreLayerTest, TheQuestsPageShowsTheDaysProgress) {
  // Progress is set before the window opens, so the page is built with it: 10 of 50 merges gives
  // the text 10/50 and a bar filled to 0.2.
  for (ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.TaskId == "1900") t.CurAchieveNum = 10;
  MoreLayerView& v = Open(9);
  ASSERT_FALSE(v.questTexts.empty());
  EXPECT_EQ(v.questTexts[0]->text(), "Merge animals 50 times  10/50");
  EXPECT_FLOAT_EQ(v.questBars[0]->fillAmount, 0.2f);
}

using BannerTest = HudFixture;

// Each entry shows for two seconds. The first runs from 0 to 2 s, so at 2.1 s the second is up; it
// is still there at 3.8 s, and by 4.1 s the queue is empty and the banner hidden.
TEST_F(BannerTest, EntriesFromTwoWindowsQueueTwoSecondsApartAndTheBannerHidesAfterTheLast) {
  auto* banner = Hud().banner->GetComponent<CarBannerView>();
  Hud().ShowBuffGetBanner({1});
  EXPECT_EQ(banner->ActiveEntry(), 1);
  Wait(1.0f);
  Hud().ShowBuffGetBanner({2, 9});  // 9 is no entry
  EXPECT_EQ(banner->ActiveEntry(), 1);  // the speed entry keeps its time
  // Only entry 2 waits, since the unknown 9 is dropped on arrival and takes up no time in the
  // queue.
  EXPECT_EQ(banner->waiting(), 1u);
  Wait(1.1f);
  EXPECT_EQ(banner->ActiveEntry(), 2);
  Wait(1.7f);
  EXPECT_EQ(banner->ActiveEntry(), 2);
  Wait(0.3f);
  EXPECT_FALSE(Hud().banner->activeSelf());
  EXPECT_EQ(banner->ActiveEntry(), -1);
}

}  // namespace
}  // namespace game::test
