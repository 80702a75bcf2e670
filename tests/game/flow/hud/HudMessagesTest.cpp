/*
 * Checks the HUD's short-lived messages: banner entries shown in turn, floating prompts and the
 * warning line. Each test triggers a message and then waits to just before and just after its
 * expected end, so a timer that is too short or too long fails.
 */
#include "HudFixture.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using HudMessagesTest = HudFixture;

// An entry may stay active under a hidden banner, so both have to be active for it to count as
// shown.
bool EntryShown(CanvasManager& hud, int entry) {
  return hud.banner->activeSelf() && hud.banner->GetChild(0)->GetChild(entry)->activeSelf();
}

TEST_F(HudMessagesTest, SeveralBannerEntriesShowOneAfterAnotherTwoSecondsApart) {
  Hud().ShowBuffGetBanner({1, 2});
  EXPECT_TRUE(EntryShown(Hud(), 1));
  EXPECT_FALSE(EntryShown(Hud(), 2));
  Wait(1.5f);
  EXPECT_TRUE(EntryShown(Hud(), 1));
  // 1.5 + 0.6 = 2.1 s, just past the first entry's two seconds.
  Wait(0.6f);
  EXPECT_FALSE(EntryShown(Hud(), 1));
  EXPECT_TRUE(EntryShown(Hud(), 2));
  Wait(2.5f);
  EXPECT_FALSE(Hud().banner->activeSelf());  // the banner hides itself after its last entry
}

TEST_F(HudMessagesTest, AnEmptyBannerListShowsNothing) {
  Hud().ShowBuffGetBanner({});
  EXPECT_FALSE(Hud().banner->activeSelf());
}

TEST_F(HudMessagesTest, APromptFloatsForThreeSecondsAndUnknownTypesShowNothing) {
  const int before = Hud().start_tra->childCount();
  Hud().ShowPrompt(2, "5");
  Hud().ShowPrompt(-1, "5");
  EXPECT_EQ(Hud().start_tra->childCount(), before);
  Hud().ShowPrompt(1, "20");
  ASSERT_EQ(Hud().start_tra->childCount(), before + 1);
  engine::Node* copy = Hud().start_tra->GetChild(before);
  auto* text = copy->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "+20");
  Wait(2.9f);
  EXPECT_EQ(Hud().start_tra->childCount(), before + 1);
  Wait(0.2f);
  EXPECT_EQ(Hud().start_tra->childCount(), before);
}

TEST_F(HudMessagesTest, ALaterWarningKeepsItsFullTwoSeconds) {
  Hud().ShowWarning("first");
  Wait(1.5f);
  Hud().ShowWarning("second");
  // 2.5 s after the first warning but only 1.0 s after the second, so the first one's timer must
  // not hide the newer text.
  Wait(1.0f);
  ASSERT_TRUE(Hud().Warning->activeSelf());
  EXPECT_EQ(Hud().Warning->GetChild(0)->GetComponent<engine::Text>()->text(), "second");
  Wait(1.1f);
  EXPECT_FALSE(Hud().Warning->activeSelf());
}

}  // namespace
}  // namespace game::test
