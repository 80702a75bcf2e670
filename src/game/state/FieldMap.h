#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

// One table row or record: field name to its text.
using FieldMap = std::map<std::string, std::string, std::less<>>;
// A whole table: its rows in document order.
using FieldMapList = std::vector<FieldMap>;

}  // namespace game
