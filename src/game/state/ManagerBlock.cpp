#include "game/state/ManagerBlock.h"

#include <string>

namespace game {

RecordFile ManagerBlock::store("BlockInfoXML", "BlockInfo");

namespace {

ModelBlock Read(pugi::xml_node e) {
  return {RecordFile::IntField(e, "BlockId"), RecordFile::TextField(e, "BuildId"), RecordFile::IntField(e, "BuildLv"),
          RecordFile::IntField(e, "BuildState")};
}

void Write(pugi::xml_node parent, const ModelBlock& b) {
  pugi::xml_node e = parent.append_child(("Block" + std::to_string(b.BlockId)).c_str());
  RecordFile::AddField(e, "BlockId", b.BlockId);
  RecordFile::AddField(e, "BuildId", b.BuildId);
  RecordFile::AddField(e, "BuildLv", b.BuildLv);
  RecordFile::AddField(e, "BuildState", b.BuildState);
}

}  // namespace

void ManagerBlock::LoadBlockInfoXml() {
  store.Load([](pugi::xml_node root) {
    Write(root, {0, "1", 1, 0});
    for (int id = 1; id <= 3; ++id) Write(root, {id, "0", 0, 0});
  });
}

std::vector<ModelBlock> ManagerBlock::GetBlockXmlData() {
  std::vector<ModelBlock> blocks;
  for (pugi::xml_node e : store.Records()) blocks.push_back(Read(e));
  return blocks;
}

void ManagerBlock::SetBlockXmlData(const ModelBlock& record) {
  if (!store.IsLoaded()) return;
  pugi::xml_document scratch;
  Write(scratch, record);
  store.Upsert(scratch.first_child());
}

void ManagerBlock::SetBlockXmlData(std::initializer_list<ModelBlock> records) {
  if (!store.IsLoaded()) return;
  pugi::xml_document scratch;
  std::vector<pugi::xml_node> nodes;
  for (const ModelBlock& r : records) {
    Write(scratch, r);
    nodes.push_back(scratch.last_child());
  }
  store.UpsertAll(nodes);
}

std::optional<ModelBlock> ManagerBlock::GetBlockXmlDataById(int id) {
  if (store.Records().empty()) return ModelBlock{};
  pugi::xml_node e = store.Find("Block" + std::to_string(id));
  if (!e) return std::nullopt;
  return Read(e);
}

}  // namespace game
