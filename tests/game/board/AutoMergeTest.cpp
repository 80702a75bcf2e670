/*
 * Checks the boost that merges equal animals by itself, in the running main scene. StartWith saves
 * a board, starts the scene and switches the boost on; from then on MergePoolManager pairs
 * animals, lets one glide onto the other and merges them as frames pass. The tests mostly poll the
 * board until a state is reached, then compare animals, saved levels, runner count and income.
 * They also cover what interrupts the boost: the era limit, a player holding an animal, and
 * runners that must be called back and sent out again.
 */
#include <gtest/gtest.h>

#include "../../app/BoardInvariant.h"
#include "BoardFixture.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/board/MergePoolManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/state/BoostState.h"
#include "game/state/PlayerProgress.h"

namespace game::test {
namespace {

class AutoMergeTest : public BoardFixture {
 protected:
  // The save has to be written before the scene starts, since the board is built from it, while
  // the boost time is set on the live state afterwards. Player level 8 gives 3 + 8 = 11 usable
  // slots and 1 + 8 / 2 = 5 runner places, however short the list is. Without NewPlayerStep2 the
  // planet would take no runner.
  void StartWith(const std::vector<int>& levels, const std::vector<int>& running = {}) {
    ManagerUserInfo::SetDataByKey("NewPlayerStep2", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep3", 1);
    SaveBoard(levels, running, 8);
    // Levels met before: no new-animal window stops the boost.
    ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 10);
    StartMainScene();
    BoostState::Get().buffAutoMergeTime = 60;
  }
  // Looks the pool up by node name on each call, so the main scene must be running.
  MergePoolManager& Pool() {
    engine::Node* n = Find("MergePoolManager");
    return *n->GetComponent<MergePoolManager>();
  }
  // Counts the animals standing on the slots, not the saved records; the two are compared
  // separately.
  int CountLevel(int level, int slots) {
    int n = 0;
    for (int l : AnimalLevels(slots)) n += l == level ? 1 : 0;
    return n;
  }
};

TEST_F(AutoMergeTest, PairsEqualAnimalsInBoardOrderAndMergesOneEveryHalfSecondOrSo) {
  StartWith({3, 0, 3, 0, 0, 3, 0, 3});
  float firstAt = -1, secondAt = -1;
  // Samples every 0.05 seconds for at most six. Both times are taken the same way, so the sampling
  // offset cancels in their difference, and the tolerance of 0.15 covers the step size.
  for (float t = 0; t < 6 && secondAt < 0; t += 0.05f) {
    Wait(0.05f);
    const int merged = CountLevel(4, 8);
    if (merged >= 1 && firstAt < 0) firstAt = t;
    if (merged >= 2) secondAt = t;
  }
  ASSERT_GE(firstAt, 0) << "the boost merges by itself";
  ASSERT_GE(secondAt, 0);
  EXPECT_NEAR(secondAt - firstAt, 0.6f, 0.15f);
  // Pairs (0, 2) and (5, 7): the glider goes onto the standing animal's slot.
  const auto levels = AnimalLevels(8);
  EXPECT_EQ(levels[0], 4);
  EXPECT_EQ(levels[5], 4);
  EXPECT_EQ(levels[2], 0);
  EXPECT_EQ(levels[7], 0);
  EXPECT_EQ(Levels(8)[0], 4) << "the merge is saved like a player's";
  EXPECT_LT(BoostState::Get().buffAutoMergeTime, 60.0f) << "the boost counts down";
  EXPECT_EQ(CarGameManager::Instance()->guideTime, 0.0f) << "no idle hint while it plays";

  // The button shows the time left while the boost runs, its caption once it is over.
  CanvasManager* hud = CanvasManager::Instance();
  ASSERT_NE(hud->autoMergeTimeText, nullptr);
  // 3725.4 seconds are 3600 + 2 x 60 + 5.4, shown as 01:02:05 with the fraction dropped.
  BoostState::Get().buffAutoMergeTime = 3725.4f;
  Frames(1);
  EXPECT_TRUE(hud->autoMergeTimeText->node()->activeSelf());
  EXPECT_EQ(hud->autoMergeTimeText->text(), "01:02:05");
  EXPECT_FALSE(hud->autoMergeTitle->activeSelf());
  BoostState::Get().buffAutoMergeTime = 0;
  Frames(1);
  EXPECT_FALSE(hud->autoMergeTimeText->node()->activeSelf());
  EXPECT_TRUE(hud->autoMergeTitle->activeSelf());
}

TEST_F(AutoMergeTest, PairIdsStartAgainAtOneAfterAThousand) {
  StartWith({3, 3});
  // Starting at the highest id makes the very next pair wrap round, without playing through all
  // the earlier ones.
  Pool().index = MergePoolManager::kMaxPairId;
  // Stops on the first frame with a pair in the pool, before its merge can take it out again.
  for (int i = 0; i < 200 && Pool().mergePool.empty(); ++i) Frames(1);
  ASSERT_EQ(Pool().mergePool.size(), 1u);
  EXPECT_EQ(Pool().mergePool.begin()->first, 1);
  EXPECT_EQ(Pool().index, 1);
  EXPECT_EQ(Pool().count, 1);
}

TEST_F(AutoMergeTest, AnimalsAtTheEraLimitNeverPairAndNothingHappensWithoutTheBoost) {
  // The two level-2 animals are the control: they stay apart without the boost and become level 3
  // with it, so the tens standing still in the second half is due to the limit and not to an idle
  // boost.
  StartWith({10, 10, 2, 2});
  BoostState::Get().buffAutoMergeTime = 0;
  Wait(4);
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{10, 10, 2, 2}));
  BoostState::Get().buffAutoMergeTime = 60;
  Wait(4);
  const auto levels = AnimalLevels(4);
  EXPECT_EQ(levels[0], 10);
  EXPECT_EQ(levels[1], 10) << "level 10 is era 1's limit";
  EXPECT_EQ(levels[2], 3);
}

TEST_F(AutoMergeTest, ARunnerIsCalledBackForItsMergeAndTheResultRunsAgain) {
  // The runner on slot 1 is the one that glides, so the result stands on slot 0 and that slot has
  // to be running afterwards.
  StartWith({3, 3}, {1});
  ASSERT_TRUE(Slot(1)->IsRunning());
  for (int i = 0; i < 120 && AnimalLevels(2)[0] != 4; ++i) Wait(0.05f);
  ASSERT_EQ(AnimalLevels(2)[0], 4);
  Wait(0.7f);
  EXPECT_TRUE(Slot(0)->IsRunning()) << "the merged animal is sent back to the planet";
  // One runner was called back and one sent, so the count is 1 again; a missed call-back would
  // leave 2.
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  EXPECT_FALSE(Slot(0)->animal->isOnAutoMerge);
}

TEST_F(AutoMergeTest, ADragDuringAGlidePutsTheGliderBackAndEmptiesThePool) {
  StartWith({3, 3, 5});
  // Slots 0 and 1 form the pair and the later one glides. The level-5 animal has no partner and
  // must stay untouched.
  Animal* glider = Slot(1)->animal;
  const glm::vec3 home = glider->node()->WorldPosition();
  bool gliding = false;
  for (int i = 0; i < 200 && !gliding; ++i) {
    Frames(1);
    gliding = glider->isOnAutoMerge;
  }
  ASSERT_TRUE(gliding);
  // Two more frames let the glider leave its slot, so that its return home can be told from never
  // having moved.
  Frames(2);
  CarGameManager::Instance()->SetPlayerControl(true);
  Frames(1);
  EXPECT_TRUE(Pool().mergePool.empty());
  EXPECT_TRUE(Pool().tweeners.empty());
  EXPECT_EQ(Pool().index, 0);
  EXPECT_FALSE(glider->isOnAutoMerge);
  EXPECT_NEAR(glider->node()->WorldPosition().x, home.x, 0.01f);
  EXPECT_NEAR(glider->node()->WorldPosition().y, home.y, 0.01f);
  Wait(3);
  EXPECT_EQ(AnimalLevels(3), (std::vector<int>{3, 3, 5})) << "nothing merges while the player holds an animal";
  CarGameManager::Instance()->SetPlayerControl(false);
  Wait(4);
  EXPECT_EQ(AnimalLevels(3)[0], 4) << "and it starts again from scratch afterwards";
}

// A runner's merge result picked up before it is sent back: it stays with the finger, and dropped
// on an empty slot it moves there whole. The board, the planet and the income stay in step.
TEST_F(AutoMergeTest, AMergeResultHeldByTheFingerIsNotSentAndMovesWhole) {
  StartWith({3, 3, 0, 0, 0}, {1});
  // Steps single frames so the result is caught right after the merge, while it is still marked to
  // be sent back to the planet.
  for (int i = 0; i < 200 && AnimalLevels(2)[0] != 4; ++i) Frames(1);
  ASSERT_EQ(AnimalLevels(2)[0], 4);
  Animal* merged = Slot(0)->animal;
  ASSERT_TRUE(merged->isAutoMergeForRunning);
  using K = engine::Input::Kind;
  auto& input = engine::Engine::Instance().input();
  std::string error;
  // The pointer events are queued by hand because Drag would let go at once, and here the finger
  // has to stay down past the sending time.
  const glm::vec2 from = *app::ScriptDriver::Resolve("slot:0", error), to = *app::ScriptDriver::Resolve("slot:3", error);
  input.Queue(K::Down, from);
  Frames(1);
  for (int i = 1; i <= 60; ++i) {  // a second in the hand, past the moment it would be sent
    input.Queue(K::Move, glm::mix(from, to, static_cast<float>(i) / 60.0f));
    Frames(1);
  }
  EXPECT_FALSE(merged->hasRole) << "sent to the planet out of the player's hand";
  input.Queue(K::Up, to);
  Frames(8);
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{0, 0, 0, 4}));
  // An empty text means BoardFault found nothing out of step in the reported state.
  EXPECT_EQ(app::test::BoardFault(State()), "");
  // Gives a send that was only postponed time to happen, then checks the state again.
  Wait(2);
  EXPECT_EQ(app::test::BoardFault(State()), "");
  Drag("slot:3", "slot:1");
  EXPECT_EQ(AnimalLevels(4), (std::vector<int>{0, 4, 0, 0})) << "the moved animal can still be dragged";
  Drag("slot:1", "bin");
  EXPECT_EQ(app::test::BoardFault(State()), "");
}

// Runners called back one by one: the last leaves no income behind, not even what rounding left.
TEST_F(AutoMergeTest, TheLastRunnerLeavingLeavesNoIncome) {
  StartWith({1, 2, 7});
  BoostState::Get().buffAutoMergeTime = 0;
  for (int slot : {0, 1, 2}) Drag("slot:" + std::to_string(slot), "planet");
  ASSERT_EQ(PlayerProgress::Get().roleNum, 3);
  EXPECT_EQ(app::test::BoardFault(State()), "");
  // What rounding of the adds and subtractions leaves over in a long play (5 coins a second).
  PlayerProgress::Get().incomeSec.Add(BigNumber(5, 0));
  // The runners leave in another order than they were sent, so the last one out is not the last
  // one in.
  for (int slot : {2, 0, 1}) {
    Run("press slot:" + std::to_string(slot));
    Frames(2);
  }
  EXPECT_EQ(app::test::BoardFault(State()), "");
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  // The profits 1 + 2 + 7 are in unit 1, that is thousands, and the 5 is in unit 0, so the sum is
  // 10.005 in unit 1. Subtracting the three profits alone would end at 0.005, while the exact zero
  // asks for the rest to be cleared with the last runner.
  EXPECT_EQ(PlayerProgress::Get().incomeSec.number, 0) << "left over from the adds and subtractions";
}

}  // namespace
}  // namespace game::test
