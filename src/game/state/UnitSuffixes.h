#pragma once
#include <string>
#include <vector>

// The big-number unit suffixes in table order: row u is shown for u thousands steps.
// Row 0 only keeps the rows aligned with the step count and is never shown.
class UnitSuffixes {
 public:
  static void Set(std::vector<std::string> parts);
  // Row `units`, or an empty suffix when the table has no such row.
  static const std::string& Get(int units);
  // Row `units`, or the last row past the end; empty for units < 1 or when only row 0 exists.
  static const std::string& GetOrLast(int units);
  static int Count();

 private:
  static std::vector<std::string>& Parts();
};
