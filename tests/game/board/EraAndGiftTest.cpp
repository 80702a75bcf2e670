/*
 * Tests two ways the slots are refilled: ReserveAnimals, which calls the runners back and packs
 * the animals that stay onto the first slots, and CreateGiftBox, which puts an egg on a free slot.
 * Each test saves a board, starts the main scene, acts and then compares the levels of the slots
 * with the animals standing on them.
 */
#include "BoardFixture.h"

#include "game/flow/CanvasManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerBuild.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace game::test {
namespace {

class EraChangeTest : public BoardFixture {};

TEST_F(EraChangeTest, FourOrMoreAnimalsLeaveTheThreeBestOnTheFirstSlots) {
  ManagerUserInfo::SetDataByKey("NewPlayerStep2", 1);
  // The second list marks slot 3, the level 5 animal, as running. Of the five animals 5, 4 and 3
  // stay while 2 and 1 go, so the best one has to come back from the planet.
  SaveBoard({3, 1, 0, 5, 2, 4}, {3});
  // An income above zero is saved, so that the 0 expected later shows it was cleared.
  ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("5"));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 1);
  StartMainScene();
  Frames(2);
  ASSERT_EQ(PlayerProgress::Get().roleNum, 1);
  Board().ReserveAnimals();
  Frames(2);
  EXPECT_EQ(Levels(6), (std::vector<int>{5, 4, 3, 0, 0, 0}));
  EXPECT_EQ(AnimalLevels(6), (std::vector<int>{5, 4, 3, 0, 0, 0}));
  for (const ModelBlock& r : Records()) EXPECT_EQ(r.BuildState, 0) << "slot " << r.BlockId;
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  EXPECT_NEAR(Value(PlayerProgress::Get().incomeSec), 0, 1e-9);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Slot(i)->Running->activeSelf()) << "slot " << i;
}

TEST_F(EraChangeTest, OneToThreeAnimalsAllStayInReverseSlotOrder) {
  SaveBoard({0, 2, 0, 6});
  StartMainScene();
  Board().ReserveAnimals();
  Frames(2);
  EXPECT_EQ(Levels(4), (std::vector<int>{6, 2, 0, 0}));
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{6, 2, 0, 0}));
}

TEST_F(EraChangeTest, AnEggOnTheBoardIsCountedOnceAndDoesNotHatchAfterwards) {
  SaveBoard({1, 0, 0, 0});
  StartMainScene();
  Board().CreateGiftBox(4, "box");
  ASSERT_TRUE(Slot(1)->HasEgg());
  Board().ReserveAnimals();
  // Two seconds are longer than an egg needs to hatch, so a leftover egg would show up as an extra
  // animal.
  Wait(2);
  EXPECT_EQ(Levels(4), (std::vector<int>{4, 1, 0, 0}));
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{4, 1, 0, 0}));
}

class GiftBoxTest : public BoardFixture {};

TEST_F(GiftBoxTest, APendingBoxBecomesAnEggThatHatchesIntoItsSavedAnimal) {
  SaveBoard({1, 0, 0, 0});
  StartMainScene();
  PlayerProgress::Get().boxLevel = {6, 2};
  DataManager::SetBoxList();
  // Placing the 6 takes it off the queue and saves the rest, so {6, 2} leaves 2.
  Board().CreateGiftBox(6, "box");
  EXPECT_TRUE(Slot(1)->HasEgg());
  EXPECT_TRUE(Slot(1)->IsOccupied());
  EXPECT_EQ(ManagerBlock::RecordOf(1)->BuildLv, 6);
  EXPECT_EQ(PlayerProgress::Get().boxLevel, (std::vector<int>{2}));
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("BoxLevel"), "2");
  // An egg takes no drop: the animal goes back to its own slot.
  Drag("slot:0", "slot:1");
  EXPECT_EQ(Levels(2), (std::vector<int>{1, 6}));
  EXPECT_NE(Slot(0)->animal, nullptr);
  Wait(1.5f);
  EXPECT_EQ(AnimalLevels(2), (std::vector<int>{1, 6}));
  EXPECT_FALSE(Slot(1)->HasEgg());
}

TEST_F(GiftBoxTest, AFlyingEggReservesItsSlotFromTheStart) {
  SaveBoard({1, 0, 0, 0});
  SaveCoins(1000);
  StartMainScene();
  Board().CreateGiftBox(3, "box_normal");
  Board().CreateGiftBox(5, "box_normal");
  EXPECT_TRUE(Slot(1)->HasEgg());
  EXPECT_TRUE(Slot(2)->HasEgg());
  // A purchase in between takes the last free slot, the next one finds the board full.
  ModelBuild& build = SavedRecords::Get().buildInfoList.front();
  EXPECT_TRUE(Board().CreateBuildingByCoin(BigNumber(100, 1), build, 1, 0));
  // The flying eggs hold slots 1 and 2 without a level so far, so both read 0 and the purchase
  // lands on slot 3.
  EXPECT_EQ(Levels(4), (std::vector<int>{1, 0, 0, 1}));
  EXPECT_FALSE(Board().CreateBuildingByCoin(BigNumber(100, 1), build, 1, 0));
  EXPECT_EQ(Warning(), CanvasManager::LocalText("WarningNoMoreBlock"));
  // A full board leaves a pending box waiting.
  Board().CreateGiftBox(2, "box");
  Wait(4);
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{1, 3, 5, 1}));
  EXPECT_EQ(Levels(4), (std::vector<int>{1, 3, 5, 1}));
}

TEST_F(GiftBoxTest, AnUnhatchedEggComesBackAsItsAnimalAfterARestart) {
  SaveBoard({1, 0, 0, 0});
  StartMainScene();
  Board().CreateGiftBox(7, "box");
  // The restart comes before the egg hatches, so the level 7 animal has to come from what was
  // saved when the egg was placed.
  RestartApp();
  Frames(2);
  EXPECT_EQ(AnimalLevels(2), (std::vector<int>{1, 7}));
}

}  // namespace
}  // namespace game::test
