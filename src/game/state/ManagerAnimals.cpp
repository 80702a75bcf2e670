/*
 * Keeps a saved copy of the animal draw table and hands it out as sorted models.
 * LoadAnimalsInfoxml seeds the record file from table rows, GetAnimalsXmlData reads the records
 * back, and Repair compares them with a table and corrects them in place. All of them share the
 * static store, so loading has to come before the other two can do useful work.
 */
#include "game/state/ManagerAnimals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/Log.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/NumberParse.h"
#include "game/state/XmlInnerText.h"

namespace game {

RecordFile ManagerAnimals::store("AnimalsXML", "Animals");
FieldMapList ManagerAnimals::animalsDataList;

void ManagerAnimals::LoadAnimalsInfoxml(const FieldMapList& rows) {
  // The callback captures nothing and reads this static list, so the list must be filled before
  // Load runs.
  animalsDataList = rows;
  store.Load([](pugi::xml_node root) {
    for (const FieldMap& row : animalsDataList) {
      const int num = CarGlobalKeyValue::GetIntDataByKey(row, "num", 0);
      pugi::xml_node e = root.append_child(("Animals" + std::to_string(num)).c_str());
      RecordFile::AddField(e, "num", num);
      RecordFile::AddField(e, "chance", CarGlobalKeyValue::GetFloatDataByKey(row, "chance", 0.0f));
      RecordFile::AddField(e, "value", CarGlobalKeyValue::GetIntDataByKey(row, "value", 0));
      RecordFile::AddField(e, "min", CarGlobalKeyValue::GetIntDataByKey(row, "min", 0));
      RecordFile::AddField(e, "max", CarGlobalKeyValue::GetIntDataByKey(row, "max", 0));
    }
  });
}

std::vector<ModelAnimals> ManagerAnimals::GetAnimalsXmlData() {
  std::vector<ModelAnimals> animals;
  for (pugi::xml_node e : store.Records())
    animals.push_back({RecordFile::IntField(e, "num"), RecordFile::FloatField(e, "chance"),
                       RecordFile::IntField(e, "value"), RecordFile::IntField(e, "min"), RecordFile::IntField(e, "max")});
  // Records with equal num keep their file order.
  std::stable_sort(animals.begin(), animals.end(),
                   [](const ModelAnimals& a, const ModelAnimals& b) { return a.num < b.num; });
  return animals;
}

bool ManagerAnimals::Repair(const FieldMapList& rows) {
  if (!store.IsLoaded()) return false;
  std::map<int, const FieldMap*> table;
  // emplace keeps the first row when a num repeats. The map holds pointers into rows, which
  // outlives it.
  for (const FieldMap& row : rows) table.emplace(CarGlobalKeyValue::GetIntDataByKey(row, "num", 0), &row);
  static const FieldMap kNoRow;
  std::set<int> seen;
  int dropped = 0, fixed = 0;
  for (pugi::xml_node e : store.Records()) {
    const auto num = NumberParse::Int(XmlInnerText::Of(e.child("num")));
    const auto row = num ? table.find(*num) : table.end();
    // Without a table nothing can be checked against it; the fields still are.
    const bool known = table.empty() ? num.has_value() : row != table.end();
    // Testing known first guards *num, since an unreadable num is never known. The first record of
    // a num wins and later ones are removed; the loop runs over a vector of node handles, so
    // removal does not disturb it.
    if (!known || !seen.insert(*num).second) {
      store.XelRoot->document_element().remove_child(e);
      ++dropped;
      continue;
    }
    const FieldMap& def = row != table.end() ? *row->second : kNoRow;
    auto intOf = [&](const char* name) { return CarGlobalKeyValue::GetIntDataByKey(def, name, 0); };
    const auto chance = NumberParse::Float(XmlInnerText::Of(e.child("chance")));
    // NaN would pass both range comparisons, hence the isfinite test. A saved 1.5 whose row says
    // 0.2 becomes 0.2.
    if (!chance || !std::isfinite(*chance) || *chance < 0 || *chance > 1) {
      if (!e.child("chance")) e.append_child("chance");
      e.child("chance").text().set(std::clamp(CarGlobalKeyValue::GetFloatDataByKey(def, "chance", 0.0f), 0.0f, 1.0f));
      ++fixed;
    }
    for (const char* name : {"value", "min", "max"})
      fixed += RecordFile::ClampField(e, name, 0, INT32_MAX / 2, std::max(0, intOf(name)));
    // Runs after the single fields are settled, because resetting one of them can itself put min
    // above max.
    if (RecordFile::IntField(e, "min") > RecordFile::IntField(e, "max")) {
      // Taking the smaller row value keeps the pair ordered even if the row is reversed: a row
      // with min 5 and max 3 gives 3 and 3.
      e.child("min").text().set(std::max(0, std::min(intOf("min"), intOf("max"))));
      e.child("max").text().set(std::max(0, intOf("max")));
      ++fixed;
    }
  }
  if (dropped + fixed == 0) return false;
  engine::Log("ManagerAnimals: animal draws repaired: " + std::to_string(dropped) + " dropped, " +
              std::to_string(fixed) + " fields reset");
  store.MarkChanged();
  return true;
}

}  // namespace game
