/*
 * Lets the clocks of the speed tip and the idle hand run and checks what each one shows. The tip
 * follows a fixed cycle that a running boost hides and resets. The hand waits on guideTime, then
 * chooses its start, guideVector, and its goal from the board and the number of runners: an animal
 * to the planet, one animal to its equal, or the lowest animal to the bin. The board and runner
 * count must therefore be set before guideTime reaches its limit.
 */
#include "game/state/BoostState.h"
#include "game/state/PlayerProgress.h"
#include "game/state/TimeText.h"
#include "../MainSceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"

namespace game::test {
namespace {


class HintsTest : public MainSceneFixture {
 protected:
  // A panel that does not exist counts as hidden.
  bool PanelShown() {
    engine::Node* panel = Find("SpeedTimePanel");
    return panel && panel->activeSelf();
  }
};

TEST_F(HintsTest, SpeedHintShowsEverySeventySecondsForTenSecondsWithoutABoost) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 3);  // the speed button shows from here
  StartMainScene();
  ASSERT_NE(Find("TextSpeedTip"), nullptr);
  Wait(69);
  EXPECT_FALSE(Game().SpeedTipShown());
  Wait(2);
  EXPECT_TRUE(Game().SpeedTipShown());
  Wait(8);
  EXPECT_TRUE(Game().SpeedTipShown());
  Wait(2);
  EXPECT_FALSE(Game().SpeedTipShown());
  // This ends at 140 s, twice 70: the period runs from one tip's start to the next, with the ten
  // seconds of showing inside it.
  Wait(59);
  EXPECT_TRUE(Game().SpeedTipShown());
}

// Before the speed button shows, no tip points at it.
TEST_F(HintsTest, NoSpeedHintBeforeTheSpeedButton) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 1);
  StartMainScene();
  ASSERT_FALSE(Find("speedBtn")->activeSelf());
  // The looks reach 160 s, past the times at 70 and 140 s when a tip would otherwise be up.
  for (int i = 0; i < 16; ++i) {
    Wait(10);
    EXPECT_FALSE(Game().SpeedTipShown()) << "after " << 10 * (i + 1) << " s";
  }
}

TEST_F(HintsTest, ARunningSpeedBoostHidesTheHintAndShowsItsTimer) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 3);
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 3700.0f);
  StartMainScene();
  Wait(1);
  EXPECT_FALSE(Game().SpeedTipShown());
  EXPECT_TRUE(PanelShown());
  auto* text = Find("speedTimeText")->GetComponent<engine::Text>();
  // The time left keeps falling, so the expected text is made from its present value and not from
  // the saved 3700.
  EXPECT_EQ(text->text(), TimeText::Clock(BoostState::Get().buffSpeedTime, false));
  // Leaves so little time that the boost runs out within the next few frames.
  BoostState::Get().buffSpeedTime = 0.01f;
  Frames(3);
  EXPECT_FALSE(PanelShown());
  // The hint cycle starts again from zero.
  Wait(69);
  EXPECT_FALSE(Game().SpeedTipShown());
  Wait(2);
  EXPECT_TRUE(Game().SpeedTipShown());
}

TEST_F(HintsTest, IdleHandAppearsAfterSixtySecondsAndShowsTheWayToThePlanet) {
  StartMainScene();
  BlocksManager* board = BlocksManager::Instance();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->BlockAt(0) && board->BlockAt(0)->animal) << "the first slot should hold the starting animal";
  engine::Node* hand = Game().guide;
  Wait(59.5f);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(Game().guideStart);
  while (!Game().guideStart && Game().guideTime < 61) Frames(1);
  // The loop above steps frame by frame so that the waits below count from the very frame the hand
  // starts. Its bound on guideTime ends it if no hint comes.
  EXPECT_TRUE(hand->activeSelf());
  const glm::vec3 slot = board->BlockAt(0)->node()->WorldPosition();
  EXPECT_NEAR(glm::distance(Game().guideVector, slot), 0.0f, 1e-3f);
  // It taps the animal (hidden 0.3 s in, shown again 0.3 s later)...
  Wait(0.45f);
  EXPECT_FALSE(hand->activeSelf());
  Wait(0.3f);
  EXPECT_TRUE(hand->activeSelf());
  // ...and from 1 s on travels towards the planet at 240 units a second.
  Wait(0.35f);
  // In this hint startPos is the point the hand travels to, so the distance to it has to shrink.
  const float before = glm::distance(hand->WorldPosition(), Game().startPos);
  Wait(0.1f);
  const float after = glm::distance(hand->WorldPosition(), Game().startPos);
  EXPECT_LT(after, before);
  // 0.1 s at 240 units a second is 24 units, or less if the hand arrives sooner. The tolerance of
  // 5 allows for whole frames.
  EXPECT_NEAR(before - after, std::min(before, 24.0f), 5.0f);

  Game().StopGuideAnimation();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(Game().guideStart);
  EXPECT_FLOAT_EQ(Game().guideTime, 0.0f);
}

TEST_F(HintsTest, TheHandIsDrawnOverTheBoardAndHudButUnderTheWindows) {
  StartMainScene();
  auto order = [&](const char* root) { return Find(root)->GetComponent<engine::Canvas>()->sortingOrder; };
  // The hand has no fixed canvas name here; the canvas it hangs under decides when it is drawn.
  const int hand = Game().guide->GetComponentInParent<engine::Canvas>()->sortingOrder;
  EXPECT_GT(hand, order("Board"));
  EXPECT_GT(hand, order("HudCanvas"));
  EXPECT_LT(hand, order("HudWindows"));
}

TEST_F(HintsTest, WithTheRunnersFullTheHandShowsAMerge) {
  StartMainScene();
  BlocksManager* board = BlocksManager::Instance();
  ASSERT_NE(board, nullptr);
  ASSERT_GE(board->Blocks.size(), 3u);
  // A second level 1 animal in slot 2 matches the starting one in slot 0 and makes a merge
  // possible.
  board->CreateBuilding(board->BlockAt(2), 2, 1);
  Frames(1);
  // With no room for another runner, sending an animal to the planet is no use, so the hint has to
  // turn to the board.
  PlayerProgress::Get().roleNum = PlayerProgress::Get().roleMaxNum;
  // Skips the minute of waiting; the next frame makes the choice.
  Game().guideTime = CarGameManager::guideTimeWait;
  Frames(1);
  ASSERT_TRUE(Game().guideStart);
  EXPECT_NEAR(glm::distance(Game().guideVector, board->BlockAt(0)->node()->WorldPosition()), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(Game().targetPos, board->BlockAt(2)->node()->WorldPosition()), 0.0f, 1e-3f);
}

TEST_F(HintsTest, AFullBoardWithNothingToMergeShowsTheBinWithTheLowestAnimal) {
  StartMainScene();
  BlocksManager* board = BlocksManager::Instance();
  ASSERT_NE(board, nullptr);
  // The stuck board of a player who never sells: 3, 4, 2 and 1 (the spider of slot 0).
  const int levels[] = {1, 3, 4, 2};
  ASSERT_EQ(board->Blocks.size(), 4u);
  // Slot 0 keeps its starting animal, so the loop begins at 1 and the first entry merely documents
  // it. Four different levels in four slots leave neither a free slot nor a pair.
  for (int i = 1; i < 4; ++i) board->CreateBuilding(board->BlockAt(i), i, levels[i]);
  Frames(1);
  ASSERT_FALSE(board->HasFreeSlot());
  PlayerProgress::Get().roleNum = PlayerProgress::Get().roleMaxNum;
  Game().guideTime = CarGameManager::guideTimeWait;
  Frames(1);
  ASSERT_TRUE(Game().guideStart);
  EXPECT_NEAR(glm::distance(Game().guideVector, board->BlockAt(0)->node()->WorldPosition()), 0.0f, 1e-3f);
  engine::Node* bin = CanvasManager::Instance()->recycle;
  EXPECT_NEAR(glm::distance(Game().targetPos, bin->WorldPosition()), 0.0f, 1e-3f);
  // The hand travels to the bin, not to the planet.
  Wait(1.2f);
  // At 1.2 s the tapping is over and the hand is under way, so two looks 0.2 s apart must show it
  // nearing the bin.
  const float before = glm::distance(Game().guide->WorldPosition(), bin->WorldPosition());
  Wait(0.2f);
  EXPECT_LT(glm::distance(Game().guide->WorldPosition(), bin->WorldPosition()), before);
}

TEST_F(HintsTest, WithNothingOnTheBoardNoHintStarts) {
  StartMainScene();
  BlocksManager* board = BlocksManager::Instance();
  ASSERT_NE(board, nullptr);
  for (Block* b : board->Blocks) BlocksManager::DestroyAnimal(b);
  Frames(1);
  // One second past the usual wait, so a hint that needed no animal would have started by now.
  Wait(61);
  EXPECT_FALSE(Game().guideStart);
  EXPECT_FALSE(Game().guide->activeSelf());
}

}  // namespace
}  // namespace game::test
