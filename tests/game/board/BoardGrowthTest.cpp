/*
 * Checks how the board gains and loses slots: by player growth, by membership, and across a
 * restart. Most tests write a save, start the main scene, call the slot methods of BlocksManager
 * directly and then compare its slot list with the saved records and the scene nodes. Without
 * membership a locked slot stands behind the usable ones from the fifth slot on, so the slot list
 * is one longer than the usable count. Saved keys must be set before the start, and live changes
 * go through PlayerProgress afterwards.
 */
#include "BoardFixture.h"

#include "game/flow/CanvasManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/windows/MoreLayerView.h"

namespace game::test {
namespace {

class BoardGrowthTest : public BoardFixture {};

TEST_F(BoardGrowthTest, GridPositionsFollowTheStaggeredLayout) {
  StartMainScene();
  // Seven columns stand 87 apart from x = -260, odd columns 48 lower, and the second row is 98
  // below the first. Slot 9 is column 2 of the second row: x = -260 + 2 x 87 = -86 and y = 300 -
  // 98 = 202. Slot 14 leaves the pattern and sits above the middle column.
  const glm::vec2 expected[15] = {{-260, 300}, {-173, 252}, {-86, 300}, {1, 252},   {88, 300},
                                  {175, 252},  {262, 300},  {-260, 202}, {-173, 154}, {-86, 202},
                                  {1, 154},    {88, 202},   {175, 154},  {262, 202},  {1, 350}};
  for (int i = 0; i < 15; ++i) {
    EXPECT_FLOAT_EQ(Board().GetBlockPos(i).x, expected[i].x) << "slot " << i;
    EXPECT_FLOAT_EQ(Board().GetBlockPos(i).y, expected[i].y) << "slot " << i;
  }
}

TEST_F(BoardGrowthTest, NewPlayerHasFourSlotsAndTheFifthBringsTheLockedSlot) {
  StartMainScene();
  ASSERT_EQ(Board().Blocks.size(), 4u);
  EXPECT_EQ(Board()._lockedBlock, nullptr);
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{1, 0, 0, 0}));

  // Without a saved record to restore, CreateBlock makes a new empty slot. This is the fifth, so
  // the locked slot comes along and the list grows from 4 to 6.
  Board().CreateBlock(std::nullopt);
  ASSERT_EQ(Board().Blocks.size(), 6u);
  Block* lock = Board().Blocks[5];
  EXPECT_TRUE(lock->isBlockBlock);
  EXPECT_EQ(lock, Board()._lockedBlock);
  // The locked slot has no saved record, so code that walks the slots must expect Record to be
  // empty.
  EXPECT_FALSE(lock->Record().has_value());
  EXPECT_EQ(lock->node()->name(), "Block5");
  EXPECT_EQ(ManagerBlock::RecordOf(4)->BuildId, "0");

  // The next slot takes the locked slot's place and pushes it one on.
  Board().CreateBlock(std::nullopt);
  ASSERT_EQ(Board().Blocks.size(), 7u);
  EXPECT_FALSE(Board().Blocks[5]->isBlockBlock);
  EXPECT_EQ(Board().Blocks[5]->node()->localPosition, Board().GetBlockPos(5));
  EXPECT_EQ(Board().Blocks[6], lock);
  EXPECT_EQ(lock->node()->localPosition, Board().GetBlockPos(6));
  // The node is renamed with its index, which keeps lookups by name, such as the one below, in
  // step with the list.
  EXPECT_EQ(lock->node()->name(), "Block6");
  EXPECT_EQ(Find("Block6"), lock->node());
}

TEST_F(BoardGrowthTest, WithoutMembershipTheBoardStopsAtFourteenWithTheLockedSlotLast) {
  StartMainScene();
  // Asks for more slots than can exist. The board stops at 13 usable ones plus the locked slot,
  // and the remaining calls change nothing.
  for (int i = 0; i < 20; ++i) Board().CreateBlock(std::nullopt);
  ASSERT_EQ(Board().Blocks.size(), 14u);
  EXPECT_TRUE(Board().Blocks[13]->isBlockBlock);
  EXPECT_EQ(Board().Blocks[13]->node()->localPosition, Board().GetBlockPos(13));
  EXPECT_EQ(Board().UsableSlotCount(), 13);
}

TEST_F(BoardGrowthTest, MembersGetFifteenSlotsWithTheLastAboveTheFirstRow) {
  ManagerUserInfo::SetDataByKey("IsGoldVip", 1);
  StartMainScene();
  EXPECT_EQ(Board()._lockedBlock, nullptr);
  // Members reach 13 + 2 = 15 slots, and no locked slot is added on the way.
  for (int i = 0; i < 20; ++i) Board().CreateBlock(std::nullopt);
  ASSERT_EQ(Board().Blocks.size(), 15u);
  EXPECT_EQ(Board()._lockedBlock, nullptr);
  EXPECT_EQ(Board().Blocks[14]->node()->localPosition, glm::vec3(1, 350, 0));
}

TEST_F(BoardGrowthTest, BuyingTheMembershipReplacesTheLockedSlotByTwoSlots) {
  SaveBoard({1, 0, 0, 0, 0});
  StartMainScene();
  ASSERT_EQ(Board().Blocks.size(), 6u);
  PlayerProgress::Get().isGoldVip = 1;
  // The locked slot goes and two usable ones come: 6 - 1 + 2 = 7.
  Board().BuyBlocks(2);
  EXPECT_EQ(Board().Blocks.size(), 7u);
  EXPECT_EQ(Board()._lockedBlock, nullptr);
  EXPECT_TRUE(Board().isBlocksPurchased);
  for (Block* b : Board().Blocks) EXPECT_FALSE(b->isBlockBlock);
  // A second call must not take an ordinary slot away.
  Board().BuyBlocks(2);
  // 7 + 2 = 9; removing the last slot again, as in the first call, would give 8.
  EXPECT_EQ(Board().Blocks.size(), 9u);
  EXPECT_EQ(AnimalLevels(1), (std::vector<int>{1}));
}

// The player level is passed to SaveBoard explicitly, because seven saved slots would otherwise
// imply level 7 - 3 = 4, whose seven usable slots would all survive the loss of the membership.
TEST_F(BoardGrowthTest, LosingTheMembershipTurnsTheLostAnimalsIntoGiftBoxes) {
  ManagerUserInfo::SetDataByKey("IsGoldVip", 1);
  ManagerUserInfo::SetDataByKey("NewPlayerStep2", 1);
  // Level 2: five usable slots, seven with the membership; a running level-7 animal on slot 6.
  SaveBoard({1, 0, 0, 0, 0, 3, 7}, {6}, 2);
  // The saved income must already hold the running animal's 7, since restoring a runner does not
  // add its profit again.
  ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("7"));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 1);
  StartMainScene();
  Frames(2);
  ASSERT_EQ(Board().Blocks.size(), 7u);
  ASSERT_EQ(PlayerProgress::Get().roleNum, 1);
  const double incomeBefore = Value(PlayerProgress::Get().incomeSec);

  // The membership has to be gone before WithdrawBlocks runs, so that the board is cut back to the
  // five slots of level 2.
  PlayerProgress::Get().isGoldVip = 0;
  Board().WithdrawBlocks();
  // Slots 5 and 6 are lost, and their animals' levels go into the boxes in slot order, both live
  // and in the save.
  EXPECT_EQ(PlayerProgress::Get().boxLevel, (std::vector<int>{3, 7}));
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("BoxLevel"), "3,7");
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  EXPECT_LT(Value(PlayerProgress::Get().incomeSec), incomeBefore);
  // The level-7 runner was the only source of income, so calling it back takes 7 from 7.
  EXPECT_NEAR(Value(PlayerProgress::Get().incomeSec), 0, 1e-6);
  for (int id : {5, 6}) {
    // The records stay but are marked with -1, which tells a withdrawn slot from an empty one,
    // whose BuildId is "0".
    const ModelBlock r = *ManagerBlock::RecordOf(id);
    EXPECT_EQ(r.BuildId, "-1");
    EXPECT_EQ(r.BuildLv, -1);
    EXPECT_EQ(r.BuildState, -1);
  }
  // Five usable slots again, and the locked slot behind them.
  ASSERT_EQ(Board().Blocks.size(), 6u);
  EXPECT_TRUE(Board().Blocks[5]->isBlockBlock);
  Frames(2);
  EXPECT_EQ(Find("Block6"), nullptr);
}

// The scene's own More window, as the board builder hands it to the slots.
TEST_F(BoardGrowthTest, TouchingTheLockedSlotOpensTheMembershipOfferUnlessAWindowIsOpen) {
  StartMainScene();
  engine::Node* offer = Find("MoreLayerView");
  ASSERT_NE(offer, nullptr);
  ASSERT_FALSE(offer->activeSelf());
  // A new player has four slots, so this adds the usable slot 4 and puts the locked one at index
  // 5.
  Board().CreateBlock(std::nullopt);
  ASSERT_TRUE(Slot(5)->isBlockBlock);
  // The flag stands in for an open window. It is shared state, so it has to be cleared again
  // before the press that should work.
  WindowFlags::isUILayer = true;
  Run("press slot:5");
  Frames(1);
  EXPECT_FALSE(offer->activeSelf());
  WindowFlags::isUILayer = false;
  // With every tab open the window would show the quests first; the slot asks for the membership.
  PlayerProgress::Get().getMaxBuildLv = 12;
  Run("press slot:5");
  Frames(1);
  EXPECT_TRUE(offer->activeSelf());
  // Tab 2 is the membership offer.
  EXPECT_EQ(offer->GetComponent<MoreLayerView>()->_curIndex, 2);
  // An ordinary slot does nothing.
  Run("press BtnClose");
  Frames(1);
  ASSERT_FALSE(offer->activeSelf());
  Run("press slot:4");
  EXPECT_FALSE(offer->activeSelf());
}

TEST_F(BoardGrowthTest, ALevelWithoutABlockCountKeepsTheSavedBoard) {
  // SaveBoard writes recent_level_reward as well, so the value beyond the table has to be set
  // after it.
  SaveBoard({1, 2, 3, 4});
  // A reward level beyond the table: no block count is known.
  ManagerUserInfo::SetDataByKey("recent_level_reward", 99);
  StartMainScene();
  EXPECT_EQ(Board().Blocks.size(), 4u);
  EXPECT_EQ(Levels(4), (std::vector<int>{1, 2, 3, 4}));
  // An unknown count must not be taken for zero: that would withdraw slots and turn their animals
  // into boxes.
  EXPECT_TRUE(PlayerProgress::Get().boxLevel.empty());
}

TEST_F(BoardGrowthTest, RestartRestoresTheBoardAndItsRunners) {
  ManagerUserInfo::SetDataByKey("NewPlayerStep2", 1);
  SaveBoard({2, 0, 5, 1, 0}, {2});
  ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("5"));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 1);
  StartMainScene();
  Frames(2);
  EXPECT_EQ(AnimalLevels(5), (std::vector<int>{2, 0, 5, 1, 0}));
  // Moves an animal during play, so the restart has to bring back the board as last saved and not
  // the one written at the top.
  Drag("slot:0", "slot:1");
  const std::vector<int> saved = Levels(5);
  EXPECT_EQ(saved, (std::vector<int>{0, 2, 5, 1, 0}));
  const double income = Value(PlayerProgress::Get().incomeSec);

  RestartApp();
  Frames(2);
  // Five usable slots and the locked one, which is built anew because it is not part of the save.
  EXPECT_EQ(Board().Blocks.size(), 6u);
  EXPECT_EQ(AnimalLevels(5), saved);
  EXPECT_EQ(Levels(5), saved);
  // The runner is back, counted once, and its profit is not added a second time.
  EXPECT_TRUE(Slot(2)->animal->hasRole);
  EXPECT_TRUE(Slot(2)->Running->activeSelf());
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  EXPECT_DOUBLE_EQ(Value(PlayerProgress::Get().incomeSec), income);
  // The level badge is restored too, on the slot the animal was moved to.
  EXPECT_EQ(Slot(1)->LevelText->text(), "2");
}

}  // namespace
}  // namespace game::test
