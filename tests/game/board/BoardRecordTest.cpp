// The board's contents have one owner, the record store: a slot reads what it holds from there,
// so what the slots show, what runs on the planet and what is saved cannot drift apart.
#include "BoardFixture.h"

#include "../../app/BoardInvariant.h"

namespace game::test {
namespace {

class BoardRecordTest : public BoardFixture {
 protected:
  // What is wrong between the first n slots and their records, or empty: each slot shows its
  // record's animal, badge and running mark, and a runner stands behind each running record.
  std::string Disagreement(int n) {
    for (int i = 0; i < n; ++i) {
      Block* slot = Slot(i);
      const std::optional<ModelBlock> saved = ManagerBlock::RecordOf(i);
      const std::optional<ModelBlock> seen = slot->Record();
      if (!saved || !seen) return "slot " + std::to_string(i) + " has no record";
      if (seen->BuildLv != saved->BuildLv || seen->BuildState != saved->BuildState || seen->BuildId != saved->BuildId)
        return "slot " + std::to_string(i) + " reads another record than the store's";
      const int shown = slot->animal ? slot->animal->level : 0;
      if (shown != std::max(0, saved->BuildLv))
        return "slot " + std::to_string(i) + " shows level " + std::to_string(shown) + ", saved " +
               std::to_string(saved->BuildLv);
      if (slot->IsRunning() != (saved->BuildState == 1)) return "slot " + std::to_string(i) + " runs unlike its record";
      if (slot->animal && slot->animal->hasRole != (saved->BuildState == 1))
        return "slot " + std::to_string(i) + "'s runner and its record disagree";
      if (slot->Running && slot->Running->activeSelf() != (saved->BuildState == 1))
        return "slot " + std::to_string(i) + "'s running mark and its record disagree";
    }
    return app::test::BoardFault(State());
  }
};

// Every way an animal changes slots: after each step the slots and the save agree.
TEST_F(BoardRecordTest, SlotsAndTheSaveAgreeAfterEveryMove) {
  SaveBoard({1, 2, 1, 2, 0});
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 10);
  StartMainScene();
  ASSERT_EQ(Disagreement(5), "");
  struct Step {
    const char* what;
    const char* from;
    const char* to;
    std::vector<int> after;
  } steps[] = {
      {"swap", "slot:0", "slot:1", {2, 1, 1, 2, 0}},
      {"send", "slot:3", "planet", {2, 1, 1, 2, 0}},
      {"move a standing animal", "slot:2", "slot:4", {2, 1, 0, 2, 1}},
      {"merge onto a runner", "slot:0", "slot:3", {0, 1, 0, 3, 1}},
      {"merge", "slot:4", "slot:1", {0, 2, 0, 3, 0}},
      {"sell", "slot:1", "bin", {0, 0, 0, 3, 0}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Drag(s.from, s.to);
    Wait(1);
    EXPECT_EQ(Levels(5), s.after);
    EXPECT_EQ(Disagreement(5), "");
  }
  ASSERT_TRUE(Slot(3)->IsRunning()) << "the merge onto a runner runs again";
  Run("press slot:3");  // the runner is called back
  Frames(2);
  EXPECT_FALSE(Slot(3)->IsRunning());
  EXPECT_EQ(Disagreement(5), "");
}

// The store is the truth: a change made there is what the slot reads at once, and the locked slot
// holds nothing even where a record of its number lies.
TEST_F(BoardRecordTest, ASlotReadsWhatTheStoreHolds) {
  SaveBoard({1, 2, 0, 0, 0});
  StartMainScene();
  ManagerBlock::Swap(0, 1);
  EXPECT_EQ(Slot(0)->Record()->BuildLv, 2);
  EXPECT_EQ(Slot(1)->Record()->BuildLv, 1);
  ManagerBlock::SetRunning(1, true);
  EXPECT_TRUE(Slot(1)->IsRunning());
  ManagerBlock::Empty(1);
  EXPECT_EQ(Slot(1)->Record()->BuildLv, 0);
  EXPECT_FALSE(Slot(1)->IsRunning()) << "nothing runs from an empty slot";
  Block* lock = Board().Blocks.back();
  ASSERT_TRUE(lock->isBlockBlock);
  ManagerBlock::SetBlockXmlData({lock->BlockId, "1", 4, 0});
  EXPECT_FALSE(lock->Record().has_value());
}

}  // namespace
}  // namespace game::test
