/*
 * Keeps the board as XML records named "Block" plus the slot id, and converts between them and
 * ModelBlock values. Moves, swaps and running marks follow one path: RecordOf copies the current
 * record, the copy is edited, and SetBlockXmlData hands it back to the store, so nothing changes
 * until that last step. Repair instead works on the whole board in memory and replaces all records
 * together. Writes are ignored until the store is loaded.
 */
#include "game/state/ManagerBlock.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "game/state/NumberParse.h"
#include "game/state/XmlInnerText.h"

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
  // The collected nodes are handles into this scratch document, so it has to outlive the UpsertAll
  // call.
  pugi::xml_document scratch;
  std::vector<pugi::xml_node> nodes;
  for (const ModelBlock& r : records) {
    Write(scratch, r);
    nodes.push_back(scratch.last_child());
  }
  store.UpsertAll(nodes);
}

// Works in passes: sort usable records into byId, settle the board's length, fill gaps, limit the
// runners, then rewrite if a counter or sentBack shows a change. maxSlots must be at least 1, or
// the clamp below has no valid range.
std::vector<int> ManagerBlock::Repair(int slots, bool rebuilt, int maxSlots, int maxRunners, int maxLevel) {
  std::vector<int> sentBack;
  if (!store.IsLoaded()) return sentBack;
  slots = std::clamp(slots, 1, maxSlots);
  std::vector<std::optional<ModelBlock>> byId(static_cast<size_t>(maxSlots));
  const std::vector<pugi::xml_node> records = store.Records();
  int dropped = 0, emptied = 0, added = 0;
  // Yields an optional, so a field that is no number can be told from a real 0.
  auto field = [](pugi::xml_node e, const char* name) { return NumberParse::Int(XmlInnerText::Of(e.child(name))); };
  for (pugi::xml_node e : records) {
    const auto id = field(e, "BlockId");
    // The first record of an id wins; a later one with the same id counts as dropped.
    if (!id || *id < 0 || *id >= maxSlots || byId[static_cast<size_t>(*id)]) {
      ++dropped;
      continue;
    }
    ModelBlock b = Read(e);
    const auto lv = field(e, "BuildLv");
    const auto state = field(e, "BuildState");
    // A slot with -1 in all three fields is a state of its own and passes through unchanged,
    // though -1 would otherwise be a bad level.
    const bool withdrawn = b.BuildId == "-1" && lv == -1 && state == -1;
    if (!withdrawn) {
      const bool badLevel = !lv || *lv < 0 || *lv > maxLevel;
      const bool badState = !state || *state < 0 || *state > 1 || (*lv == 0 && *state != 0);
      if (badLevel || (b.BuildLv > 0 && badState)) {
        if (b.BuildLv != 0 || b.BuildId != "0" || b.BuildState != 0) ++emptied;
        b = {*id, "0", 0, 0};
      }
    }
    byId[static_cast<size_t>(*id)] = b;
  }
  // A healthy board keeps its size; one begun again, or left without a usable record, gets the
  // slots of the player's level.
  int last = -1;
  for (int i = 0; i < maxSlots; ++i)
    if (byId[static_cast<size_t>(i)]) last = std::max(last, i);
  // This only ever lengthens the board: with slots at 4, last becomes at least 3, but a record in
  // slot 6 keeps it at 6.
  if (rebuilt || last < 0) last = std::max(last, slots - 1);
  std::vector<ModelBlock> board;
  for (int i = 0; i <= last; ++i) {
    auto& b = byId[static_cast<size_t>(i)];
    if (!b) {
      b = ModelBlock{i, "0", 0, 0};
      ++added;
    }
    board.push_back(*b);
  }
  int runners = 0;
  for (ModelBlock& b : board) {
    // Runners are counted in slot order, so the lowest ids keep running. With maxRunners 2 and
    // runners in slots 0, 2 and 5, slot 5 gets state 0 and its level is returned.
    if (b.BuildLv <= 0 || b.BuildState != 1) continue;
    if (++runners <= maxRunners) continue;
    b.BuildState = 0;
    sentBack.push_back(b.BuildLv);
  }
  if (dropped == 0 && emptied == 0 && added == 0 && sentBack.empty()) return sentBack;
  engine::Log("ManagerBlock: board repaired: " + std::to_string(dropped) + " records dropped, " +
              std::to_string(emptied) + " slots emptied, " + std::to_string(added) + " slots added, " +
              std::to_string(sentBack.size()) + " runners back on the board");
  pugi::xml_node top = store.XelRoot->document_element();
  // The old nodes go first, so dropped and duplicate records vanish and the board is written back
  // in id order.
  for (pugi::xml_node e : records) top.remove_child(e);
  for (const ModelBlock& b : board) Write(top, b);
  store.MarkChanged();
  return sentBack;
}

std::optional<ModelBlock> ManagerBlock::RecordOf(int id) {
  pugi::xml_node e = store.Find("Block" + std::to_string(id));
  if (!e) return std::nullopt;
  ModelBlock r = Read(e);
  // The record is the slot's by its place in the file; a write goes back to the same place.
  r.BlockId = id;
  return r;
}

void ManagerBlock::Move(int from, int to) {
  std::optional<ModelBlock> a = RecordOf(from), b = RecordOf(to);
  // Both records must exist before either is touched; otherwise an animal could be lost or
  // doubled.
  if (!a || !b) return;
  b->BuildLv = a->BuildLv;
  b->BuildId = a->BuildId;
  b->BuildState = a->BuildState;
  // This makes the text "0", which marks an empty slot here, not an empty string.
  a->BuildId.assign(1, '0');
  a->BuildLv = 0;
  a->BuildState = 0;
  SetBlockXmlData({*b, *a});
}

void ManagerBlock::Swap(int a, int b) {
  std::optional<ModelBlock> x = RecordOf(a), y = RecordOf(b);
  if (!x || !y) return;
  std::swap(x->BuildId, y->BuildId);
  std::swap(x->BuildLv, y->BuildLv);
  std::swap(x->BuildState, y->BuildState);
  SetBlockXmlData({*x, *y});
}

void ManagerBlock::Empty(int id) {
  std::optional<ModelBlock> r = RecordOf(id);
  if (!r) return;
  r->BuildLv = 0;
  r->BuildId.assign(1, '0');
  // Nothing runs from an empty slot.
  r->BuildState = 0;
  SetBlockXmlData(*r);
}

void ManagerBlock::SetRunning(int id, bool running) {
  std::optional<ModelBlock> r = RecordOf(id);
  if (!r) return;
  r->BuildState = running ? 1 : 0;
  SetBlockXmlData(*r);
}

}  // namespace game
