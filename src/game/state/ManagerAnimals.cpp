#include "game/state/ManagerAnimals.h"

#include <algorithm>
#include <string>

#include "game/state/CarGlobalKeyValue.h"

namespace game {

RecordFile ManagerAnimals::store("AnimalsXML", "Animals");
FieldMapList ManagerAnimals::animalsDataList;

void ManagerAnimals::LoadAnimalsInfoxml(const FieldMapList& rows) {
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
  std::stable_sort(animals.begin(), animals.end(),
                   [](const ModelAnimals& a, const ModelAnimals& b) { return a.num < b.num; });
  return animals;
}

}  // namespace game
