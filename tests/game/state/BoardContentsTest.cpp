// What the slots hold changes only through the store's own operations, which keep every other
// slot as it was and leave a slot without a record alone.
#include "StateTestEnv.h"

namespace game::test {
namespace {

using BoardContents = StateTestEnv;

// Gives the board as a restarted game would read it. The save must come before the reset, and the
// reset before the load, so that the answer comes from the saved data and not from memory.
std::vector<ModelBlock> Saved() {
  engine::PlayerPrefs::Save();
  StateTestEnv::ResetStore(ManagerBlock::store);
  ManagerBlock::LoadBlockInfoXml();
  return ManagerBlock::GetBlockXmlData();
}

// Writes a slot as id:build/level/state with a space after it, so one string comparison covers the
// values, the order and the number of slots.
std::string Text(const std::vector<ModelBlock>& board) {
  std::string out;
  for (const ModelBlock& b : board)
    out += std::to_string(b.BlockId) + ":" + b.BuildId + "/" + std::to_string(b.BuildLv) + "/" + std::to_string(b.BuildState) + " ";
  return out;
}

TEST_F(BoardContents, EachOperationChangesTheSlotsItNamesAndNoOthers) {
  struct Case {
    const char* name;
    void (*apply)();
    const char* after;
  } cases[] = {
      {"move onto an empty slot, running mark and all", [] { ManagerBlock::Move(1, 3); },
       "0:1/3/0 1:0/0/0 2:1/3/0 3:1/5/1 "},
      {"swap", [] { ManagerBlock::Swap(0, 1); }, "0:1/5/1 1:1/3/0 2:1/3/0 3:0/0/0 "},
      {"empty a running slot", [] { ManagerBlock::Empty(1); }, "0:1/3/0 1:0/0/0 2:1/3/0 3:0/0/0 "},
      {"send and call back", [] { ManagerBlock::SetRunning(0, true); ManagerBlock::SetRunning(1, false); },
       "0:1/3/1 1:1/5/0 2:1/3/0 3:0/0/0 "},
      {"a slot without a record", [] { ManagerBlock::Move(1, 9); ManagerBlock::Swap(9, 0); ManagerBlock::Empty(9); },
       "0:1/3/0 1:1/5/1 2:1/3/0 3:0/0/0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStore(ManagerBlock::store);
    ManagerBlock::LoadBlockInfoXml();
    // The start board has level 3 in slots 0 and 2, a running level 5 in slot 1, and slot 3 empty.
    // No case names slot 2, so it must read 2:1/3/0 in each result.
    ManagerBlock::SetBlockXmlData({{0, "1", 3, 0}, {1, "1", 5, 1}, {2, "1", 3, 0}, {3, "0", 0, 0}});
    c.apply();
    EXPECT_EQ(Text(ManagerBlock::GetBlockXmlData()), c.after);
    EXPECT_EQ(Text(Saved()), c.after) << "after a restart";
  }
}

}  // namespace
}  // namespace game::test
