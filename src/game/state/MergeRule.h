#pragma once
#include <string>


namespace game {

// What a merge of two equal animals does to the state, in the order the board calls it, so that
// tests check it without a scene: the highest level, the coin-buy limit and the quick-buy level,
// the two slot records and the quest it counts for. The board keeps the nodes, effects and sounds.
class MergeRule {
 public:
  // The daily quest a merge counts for once animals past level 7 exist.
  static inline const std::string kMergeQuest = "1900";

  // The merged animal's level: one up, or a super merge's level capped at the highest reached.
  static int ResultLevel(int level, int superLevel);
  // Reaching `level` for the first time makes it the highest; true when it did.
  static bool ReachLevel(int level);
  // After a new highest level: the coin-buy limit follows it and the quick-buy level is cleared
  // (saved), so that the buy button takes the table's level for the new highest.
  static void AfterNewHighestLevel();
  // Whether a merge now counts for kMergeQuest.
  static bool CountsForQuest();
  // Slot `from` empties, slot `onto` holds `result`; a slot whose animal was running stops; both
  // records are saved in one write. Nothing happens unless both slots have a record.
  static void MoveRecords(int from, int onto, int result, bool fromRan, bool ontoRan);
  // Saves the highest level.
  static void SaveHighestLevel();
};

}  // namespace game
