#pragma once
#include <span>
#include <string_view>

namespace game {

// Every preference key the game uses, with its kind and the value read when the entry is absent:
// the one table of defaults. ManagerUserInfo's typed reads take theirs from it; a few keys are
// read from the store directly (`direct`), and read through ManagerUserInfo they give 0.
class SavedKeys {
 public:
  // Long and Double live in string entries as decimal text.
  enum class Kind { Int, Float, String, Long, Double };
  struct Entry {
    std::string_view key;
    Kind kind;
    std::string_view fallback;  // text of the default; empty for "no value"
    bool isPrefix;              // the key is this text followed by a level, id or event
    bool direct = false;        // read with SavedKeys::GetInt/GetFloat, not through ManagerUserInfo
    // The values a healthy save holds, for integer, float and timestamp keys; SaveRepair brings
    // a saved value outside them back on load. No range when hi < lo.
    double lo = 0;
    double hi = -1;
    bool Ranged() const { return hi >= lo; }
  };

  static std::span<const Entry> All();
  // Timestamps beyond this (2100-01-01) are damaged.
  static constexpr double kMaxTime = 4102444800.0;
  // The entry of an exact key, else of the longest prefix entry it starts with; null if unknown.
  static const Entry* Find(std::string_view key);

  // The default of ManagerUserInfo's integer and float reads: the entry's, for an entry of that
  // kind that is not read directly; 0 otherwise.
  static int ManagedInt(std::string_view key);
  static float ManagedFloat(std::string_view key);

  // Direct reads with the table's default (0 for unknown keys).
  static int GetInt(std::string_view key);
  static float GetFloat(std::string_view key);
};

}  // namespace game
