// The merge's bookkeeping without a scene: the highest level, the buy levels, the quest it counts
// for and the two slot records.
#include <gtest/gtest.h>

#include "StateTestEnv.h"
#include "game/state/DataManager.h"
#include "game/state/MergeRule.h"
#include "game/state/PlayerProgress.h"

namespace game::test {
namespace {

class MergeRuleTest : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    // The tables are loaded on top of the base set-up because the coin limit for a new highest
    // level is looked up in them.
    DataManager::InitXmlData();
  }
  // The saved record of a slot as the next start reads it, after a quit that saved.
  static ModelBlock Reloaded(int id) {
    // Saving first matters, as the reset drops the records held in memory. A slot without a record
    // gives a default block.
    engine::PlayerPrefs::Save();
    ResetStore(ManagerBlock::store);
    ManagerBlock::LoadBlockInfoXml();
    return ManagerBlock::RecordOf(id).value_or(ModelBlock{});
  }
};

TEST_F(MergeRuleTest, TheResultIsOneLevelUpOrTheSuperMergesLevelCappedAtTheHighest) {
  PlayerProgress::Get().getMaxBuildLv = 9;
  struct Case {
    int level, superLevel, result;
  } cases[] = {{3, 0, 4}, {9, 0, 10}, {3, 7, 7}, {3, 12, 9}, {3, -1, 4}};
  // The highest level is 9 here. A super level of 0 or -1 means a plain merge, one level up, and
  // that may pass the highest: 9 gives 10. A super level above zero replaces the result and is
  // capped, so 7 stays 7 and 12 becomes 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << " with super level " << c.superLevel);
    EXPECT_EQ(MergeRule::ResultLevel(c.level, c.superLevel), c.result);
  }
}

TEST_F(MergeRuleTest, ANewHighestLevelIsReachedOnceAndResetsTheQuickBuyLevel) {
  PlayerProgress::Get().getMaxBuildLv = 4;
  PlayerProgress::Get().showBuildBuyLv = 3;
  EXPECT_FALSE(MergeRule::ReachLevel(4)) << "reached before";
  EXPECT_FALSE(MergeRule::ReachLevel(2));
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 4);
  // ReachLevel raises the highest level itself when it answers true, so asking again for the same
  // level gives false. A caller has to act on the first answer.
  ASSERT_TRUE(MergeRule::ReachLevel(5));
  EXPECT_EQ(PlayerProgress::Get().getMaxBuildLv, 5);
  EXPECT_FALSE(MergeRule::ReachLevel(5)) << "only the first merge to a level is new";

  // This has to follow ReachLevel, because the coin limit is taken from the row of the level just
  // reached. The saved highest level is written by its own call further down.
  MergeRule::AfterNewHighestLevel();
  EXPECT_EQ(PlayerProgress::Get().showBuildBuyLv, 0);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetShowBuildBuyLv"), 0);
  // The coin limit follows the "UnlockLv" of the new highest level's row.
  EXPECT_EQ(PlayerProgress::Get().maxBuildByCoinLv, 2);
  MergeRule::SaveHighestLevel();
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("GetMaxBuildLv"), 5);
}

TEST_F(MergeRuleTest, MergesCountForTheirQuestOnlyPastLevelSeven) {
  PlayerProgress::Get().getMaxBuildLv = 7;
  // The comparison is strict: level 7 itself does not count yet.
  EXPECT_FALSE(MergeRule::CountsForQuest());
  PlayerProgress::Get().getMaxBuildLv = 8;
  EXPECT_TRUE(MergeRule::CountsForQuest());
  EXPECT_EQ(MergeRule::kMergeQuest, "1900");
}

TEST_F(MergeRuleTest, TheRecordsMoveOntoTheTargetAndARunnersSlotStopsRunning) {
  struct Case {
    const char* name;
    bool fromRan, ontoRan;
  } cases[] = {{"neither ran", false, false}, {"the moved one ran", true, false}, {"the target ran", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerBlock::LoadBlockInfoXml();
    ModelBlock from{0, "1", 3, c.fromRan ? 1 : 0};
    ModelBlock onto{1, "1", 3, c.ontoRan ? 1 : 0};
    ManagerBlock::SetBlockXmlData({from, onto});
    MergeRule::MoveRecords(0, 1, 4, c.fromRan, c.ontoRan);
    // The record in memory is copied before Reloaded resets the store, since a braced list is
    // evaluated from left to right. Both copies must show the emptied slot.
    for (const ModelBlock& saved : {*ManagerBlock::RecordOf(0), Reloaded(0)}) {
      EXPECT_EQ(saved.BuildId, "0");
      EXPECT_EQ(saved.BuildLv, 0);
      EXPECT_EQ(saved.BuildState, 0);
    }
    // The target takes the new level 4 and ends with state 0 whichever of the two was running.
    for (const ModelBlock& saved : {*ManagerBlock::RecordOf(1), Reloaded(1)}) {
      EXPECT_EQ(saved.BuildId, "1");
      EXPECT_EQ(saved.BuildLv, 4);
      EXPECT_EQ(saved.BuildState, 0);
    }
  }
}

}  // namespace
}  // namespace game::test
