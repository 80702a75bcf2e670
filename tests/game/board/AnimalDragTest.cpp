#include "BoardFixture.h"

#include "engine/ParticleSystem.h"
#include "game/board/SuperMergeOffer.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/DataManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "platform/AdNetwork.h"

namespace game::test {
namespace {

class AnimalDragTest : public BoardFixture {};

struct DropCase {
  const char* name;
  std::vector<int> board;
  const char* from;
  const char* to;
  std::vector<int> after;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name << ": " << c.from << " onto " << c.to; }

class DropTest : public AnimalDragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, TheSavedBoardAndTheAnimalsAgreeAfterTheDrop) {
  const DropCase& c = GetParam();
  SaveBoard(c.board);
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 10);
  StartMainScene();
  const int n = static_cast<int>(c.board.size());
  Drag(c.from, c.to);
  EXPECT_EQ(Levels(n), c.after);
  EXPECT_EQ(AnimalLevels(n), c.after);
  for (int i = 0; i < n; ++i) {
    const bool shown = Slot(i)->LevelText->node()->parent()->activeSelf();
    EXPECT_EQ(shown, c.after[i] > 0) << "badge of slot " << i;
    if (Animal* a = Slot(i)->animal) {
      EXPECT_EQ(a->Block, Slot(i));
      // Settled on its slot once the drop has played out.
      EXPECT_NEAR(a->node()->WorldPosition().x, Slot(i)->node()->WorldPosition().x, 0.5f) << "slot " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Board, DropTest,
    ::testing::Values(DropCase{"Merge", {1, 1, 0, 0}, "slot:0", "slot:1", {0, 2, 0, 0}},
                      DropCase{"Move", {3, 0, 0, 0}, "slot:0", "slot:2", {0, 0, 3, 0}},
                      DropCase{"Swap", {1, 2, 0, 0}, "slot:0", "slot:1", {2, 1, 0, 0}},
                      DropCase{"Sell", {2, 1, 0, 0}, "slot:0", "bin", {0, 1, 0, 0}},
                      // The bin is 100 wide around canvas pixel (60, 1212): its rim sells too, beside it does not.
                      DropCase{"SellOnTheBinsRim", {2, 1, 0, 0}, "slot:0", "95,1190", {0, 1, 0, 0}},
                      DropCase{"BesideTheBin", {2, 1, 0, 0}, "slot:0", "60,1140", {2, 1, 0, 0}},
                      DropCase{"OwnSlot", {1, 1, 0, 0}, "slot:0", "slot:0", {1, 1, 0, 0}},
                      // Canvas pixels of a point in the lower half above the slots.
                      DropCase{"EmptySpace", {1, 1, 0, 0}, "slot:0", "360,760", {1, 1, 0, 0}},
                      DropCase{"LockedSlot", {1, 1, 0, 0, 0}, "slot:0", "slot:5", {1, 1, 0, 0, 0}},
                      DropCase{"EraLimit", {10, 10, 0, 0}, "slot:0", "slot:1", {10, 10, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AnimalDragTest, MergingGrantsTheMergedLevelsExperienceAndRaisesTheHighestLevel) {
  SaveBoard({2, 2, 0, 0});
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 2);
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", 1);
  StartMainScene();
  const int allExp = PlayerProgress::Get().allExp;
  Drag("slot:0", "slot:1");
  EXPECT_EQ(PlayerProgress::Get().allExp, allExp + 10);  // level 2's merge experience, not level 3's
  // The experience flies to the level badge, flashes there and is gone a second after the merge.
  ASSERT_NE(Board().expEffect, nullptr);
  EXPECT_TRUE(Board().expEffect->activeSelf());
  Wait(1.0f);
  EXPECT_FALSE(Board().expEffect->activeSelf());
  engine::Node* flash = Board().laterExpEffect->node();
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_NEAR(flash->WorldPosition().x, CanvasManager::Instance()->HeadRef->WorldPosition().x, 0.5f);
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 3);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetMaxBuildLv"), 3);
  // The new animal is announced; the board waits until its window closes.
  ASSERT_TRUE(Find("buildingUnlock")->activeSelf());
  Find("buildingUnlock")->SetActive(false);
  // The buy button starts again from the level the new highest level shows.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv"), 2);
  // The third level opens the speed button, and the shop button when there is a shop to open
  // (the same rule as at start-up, so it does not flicker between runs).
  CanvasManager* hud = CanvasManager::Instance();
  ASSERT_NE(hud->shopBtn, nullptr);
  EXPECT_EQ(hud->shopBtn->activeSelf(), hud->store != nullptr);
  EXPECT_TRUE(hud->speedBtn->activeSelf());

  // A merge below the highest level leaves it and the buy button's level alone.
  PlayerProgress::Get().showBuildBuyLv = 1;
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", 1);
  Board().CreateBuilding(Slot(0), 0, 1);
  Board().CreateBuilding(Slot(2), 2, 1);
  Drag("slot:0", "slot:2");
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 3);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv"), 1);
  EXPECT_EQ(Levels(3), (std::vector<int>{0, 3, 2}));
}

TEST_F(AnimalDragTest, TheEraLimitWarnsAndTheTopLevelDoesNotMerge) {
  SaveBoard({10, 10, 50, 50});
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 50);
  // Keeps the save in the first era (an unbought save with level 50 would be moved to the last).
  ManagerUserInfo::SetDataByKey("mist_id", 100);
  StartMainScene();
  Drag("slot:0", "slot:1");
  EXPECT_EQ(Warning(), CanvasManager::LocalText("merge_era_limit_hint"));
  // The last era has no limit, but two level-50 animals stay as they are.
  DataManager::SetCurEra(4);
  Drag("slot:2", "slot:3");
  EXPECT_EQ(Levels(4), (std::vector<int>{10, 10, 50, 50}));
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{10, 10, 50, 50}));
}

TEST_F(AnimalDragTest, ASuperMergeResultIsCappedAtTheHighestLevelReached) {
  SaveBoard({2, 2, 0, 0});
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 4);
  StartMainScene();
  Slot(0)->animal->Merge(Slot(1)->animal, false, 9);
  Frames(2);
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 4}));
  EXPECT_EQ(AnimalLevels(2), (std::vector<int>{0, 4}));
}

TEST_F(AnimalDragTest, SellingPaysTheBasePriceNotThePurchasePrice) {
  SaveBoard({3, 0, 0, 0});
  SaveCoins(1000);
  StartMainScene();
  BigNumber expected(1000, 1);
  expected.Add(BigNumber(300, 1));
  Drag("slot:0", "bin");
  EXPECT_NEAR(Value(Purse::Get().coins), Value(expected), 1e-3);
  EXPECT_EQ(Levels(1), (std::vector<int>{0}));
}

class RunnerTest : public AnimalDragTest {
 protected:
  void SetUp() override {
    AnimalDragTest::SetUp();
    ManagerUserInfo::SetDataByKey("NewPlayerStep2", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep3", 1);
  }
  // Saves an income per second that already holds the restored runners' profit.
  static void SaveIncome(double perSecond) {
    ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(perSecond));
    ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 1);
  }
  static double Income() { return Value(PlayerProgress::Get().incomeSec); }
  static double ProfitOf(int level) { return Value(BigNumber(level, 1)); }
};

TEST_F(RunnerTest, DroppingOnThePlanetHalfSendsARunnerUntilTheTracksAreFull) {
  SaveBoard({2, 3, 0, 0});
  StartMainScene();
  ASSERT_EQ(PlayerProgress::Get().roleMaxNum, 1);
  Drag("slot:0", "planet");
  EXPECT_EQ(ManagerBlock::RecordOf(0)->BuildState, 1);
  EXPECT_TRUE(Slot(0)->animal->hasRole);
  EXPECT_TRUE(Slot(0)->Running->activeSelf());
  EXPECT_NEAR(Income(), ProfitOf(2), 1e-6);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  // The animal itself stays on its slot.
  EXPECT_EQ(AnimalLevels(2), (std::vector<int>{2, 3}));

  Drag("slot:1", "planet");
  EXPECT_EQ(ManagerBlock::RecordOf(1)->BuildState, 0);
  EXPECT_EQ(Warning(), CanvasManager::LocalText("LackOfTrack"));
  EXPECT_NEAR(Income(), ProfitOf(2), 1e-6);
}

TEST_F(RunnerTest, BeforeTheTutorialsSecondStepThePlanetTakesNoRunner) {
  ManagerUserInfo::SetDataByKey("NewPlayerStep2", 0);
  SaveBoard({2, 0, 0, 0});
  StartMainScene();
  Drag("slot:0", "planet");
  EXPECT_EQ(ManagerBlock::RecordOf(0)->BuildState, 0);
  EXPECT_FALSE(Slot(0)->animal->hasRole);
  EXPECT_NEAR(Income(), 0, 1e-9);
}

TEST_F(RunnerTest, TappingARunningAnimalCallsItsRunnerBack) {
  SaveBoard({4, 0, 0, 0}, {0});
  SaveIncome(4);
  StartMainScene();
  Frames(2);
  ASSERT_EQ(PlayerProgress::Get().roleNum, 1);
  Run("press slot:0");
  Frames(2);
  EXPECT_FALSE(Slot(0)->animal->hasRole);
  EXPECT_FALSE(Slot(0)->Running->activeSelf());
  EXPECT_EQ(ManagerBlock::RecordOf(0)->BuildState, 0);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  EXPECT_NEAR(Income(), 0, 1e-9);
}

TEST_F(RunnerTest, MergingOntoARunnerCallsItBackAndSendsTheResultAfterHalfASecond) {
  SaveBoard({1, 1, 0, 0}, {1});
  SaveIncome(1);
  StartMainScene();
  Frames(2);
  ASSERT_EQ(PlayerProgress::Get().roleNum, 1);
  Run("drag slot:0 slot:1");
  EXPECT_NEAR(Income(), 0, 1e-9);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  EXPECT_EQ(ManagerBlock::RecordOf(1)->BuildState, 0);
  Wait(1.0f);
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 2}));
  EXPECT_EQ(ManagerBlock::RecordOf(1)->BuildState, 1);
  EXPECT_TRUE(Slot(1)->animal->hasRole);
  EXPECT_TRUE(Slot(1)->Running->activeSelf());
  EXPECT_NEAR(Income(), ProfitOf(2), 1e-6);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
}

TEST_F(RunnerTest, SwappingWithARunnerKeepsItRunningFromItsNewSlot) {
  SaveBoard({1, 2, 0, 0}, {1});
  SaveIncome(2);
  StartMainScene();
  Frames(2);
  Drag("slot:0", "slot:1");
  EXPECT_EQ(Levels(2), (std::vector<int>{2, 1}));
  EXPECT_EQ(ManagerBlock::RecordOf(0)->BuildState, 1);
  EXPECT_EQ(ManagerBlock::RecordOf(1)->BuildState, 0);
  EXPECT_TRUE(Slot(0)->animal->hasRole);
  EXPECT_TRUE(Slot(0)->Running->activeSelf());
  EXPECT_FALSE(Slot(1)->Running->activeSelf());
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  EXPECT_NEAR(Income(), ProfitOf(2), 1e-6);
}

TEST_F(RunnerTest, ARunningAnimalCannotBeDraggedAway) {
  SaveBoard({3, 0, 0, 0}, {0});
  SaveIncome(3);
  StartMainScene();
  Frames(2);
  Drag("slot:0", "bin");
  Drag("slot:0", "slot:2");
  EXPECT_EQ(Levels(3), (std::vector<int>{3, 0, 0}));
  EXPECT_TRUE(Slot(0)->animal->hasRole);
}

TEST_F(AnimalDragTest, DraggingHighlightsTheSlotsOfTheSameLevelUntilTheDrop) {
  SaveBoard({2, 2, 1, 2});
  StartMainScene();
  auto& input = engine::Engine::Instance().input();
  const glm::vec2 from = Slot(0)->node()->WorldRect().Center();
  input.Queue(engine::Input::Kind::Down, from);
  Frames(1);
  input.Queue(engine::Input::Kind::Move, from + glm::vec2(0, 40));
  Frames(1);
  EXPECT_FALSE(Slot(0)->lightFrame->activeSelf());
  EXPECT_TRUE(Slot(1)->lightFrame->activeSelf());
  EXPECT_FALSE(Slot(2)->lightFrame->activeSelf());
  EXPECT_TRUE(Slot(3)->lightFrame->activeSelf());
  // The dragged animal follows the pointer.
  EXPECT_NEAR(Slot(0)->animal->node()->WorldPosition().y, from.y + 40, 0.5f);
  input.Queue(engine::Input::Kind::Up, from + glm::vec2(0, 40));
  Frames(6);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i)->lightFrame->activeSelf());
  EXPECT_EQ(Levels(4), (std::vector<int>{2, 2, 1, 2}));
  EXPECT_NEAR(Slot(0)->animal->node()->WorldPosition().y, Slot(0)->node()->WorldPosition().y - 8, 0.5f);
}


// Stands in for the super-merge window: takes the offer and remembers it.
struct OfferProbe : SuperMergeOffer {
  Animal* active = nullptr;
  Animal* passive = nullptr;
  int offers = 0;
  void SetView(Animal* a, Animal* p) override {
    active = a;
    passive = p;
    ++offers;
  }
};

class SuperMergeTest : public AnimalDragTest {
 protected:
  void SetUp() override {
    AnimalDragTest::SetUp();
    SaveBoard({0, 0, 0, 0});
    ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 10);
    platform::AdNetwork::Instance().SetReadyOverride(true);
  }
  // The scene's own super-merge window stands aside for the probe.
  void StartMainScene() {
    AnimalDragTest::StartMainScene();
    SuperMergeOffer::window = &probe;
  }
  void TearDown() override {
    SuperMergeOffer::window = nullptr;
    platform::AdNetwork::Instance().SetReadyOverride(false);
    WindowFlags::isUIOpen = false;
    AnimalDragTest::TearDown();
  }
  // Drops a fresh level-1 animal on slot 0 onto one on slot 1 until the offer comes (or not).
  void DropUntilOffered(int tries) {
    for (int i = 0; i < tries && probe.offers == 0; ++i) {
      BlocksManager::DestroyAnimal(Slot(1));
      Board().CreateBuilding(Slot(0), 0, 1);
      Board().CreateBuilding(Slot(1), 1, 1);
      Slot(0)->animal->Merge(Slot(1)->animal, true, -1);
      Frames(1);
    }
  }
  OfferProbe probe;
};

TEST_F(SuperMergeTest, TheOfferReplacesTheMergeAndIsNotMadeAgainForThatAnimal) {
  StartMainScene();
  // About one drop in twenty comes with the offer.
  DropUntilOffered(400);
  ASSERT_EQ(probe.offers, 1);
  EXPECT_EQ(Levels(2), (std::vector<int>{1, 1}));
  ASSERT_EQ(probe.active, Slot(0)->animal);
  EXPECT_EQ(probe.passive, Slot(1)->animal);
  EXPECT_TRUE(probe.active->_bIsSuperMerger);
  // While the offer cools down the same animal merges at once.
  probe.active->Merge(probe.passive, true, -1);
  Frames(1);
  EXPECT_EQ(probe.offers, 1);
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 2}));
}

TEST_F(SuperMergeTest, NoOfferWhileAWindowIsOpen) {
  StartMainScene();
  WindowFlags::isUIOpen = true;
  DropUntilOffered(100);
  EXPECT_EQ(probe.offers, 0);
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 2}));
}

TEST_F(AnimalDragTest, APointerHeldDownAndMovedByTheDriverMergesLikeADrag) {
  SaveBoard({2, 2, 0, 0});
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 2);
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", 1);
  StartMainScene();
  Run("down slot:0");
  Run("move slot:2");
  Run("move slot:1");
  EXPECT_EQ(Levels(2), (std::vector<int>{2, 2}));  // nothing merges while the finger is down
  Run("up slot:1");
  Frames(2);
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 3}));
}


}  // namespace
}  // namespace game::test
