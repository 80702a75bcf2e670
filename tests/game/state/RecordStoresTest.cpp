/*
 * Exercises the stores that keep board slots, animal records, tasks, boosts and animal draws in
 * encrypted XML files. A load reads the store's file or, when there is none, creates it from a
 * starting board or from table rows; after that, records are read as plain structs and written
 * back one by one or together. Writes need a loaded store and are dropped before that. Restart
 * stands for a new process, so what a test reads after it and a fresh load comes from disk.
 * Damaged files are planted before the load, and separate Repair calls mend values that can be
 * read but make no sense.
 */
#include "StateTestEnv.h"
#include "game/state/DataManager.h"
#include "game/state/SavedRecords.h"
#include "game/state/XmlManager.h"

namespace game::test {
namespace {

using RecordStores = StateTestEnv;

// Reduces a board to its levels in the order given, so that a whole board can be compared in one
// line.
std::vector<int> BlockLevels(const std::vector<ModelBlock>& blocks) {
  std::vector<int> out;
  for (const auto& b : blocks) out.push_back(b.BuildLv);
  return out;
}

// A new process: the last one quit with a save; the store forgets what it held, the file stays.
void Restart(RecordFile& store) {
  // Saving has to come first: the reset drops what the store holds in memory, and a change not yet
  // on disk would go with it.
  engine::PlayerPrefs::Save();
  StateTestEnv::ResetStore(store);
}

TEST_F(RecordStores, FirstStartGetsOneAnimalAndThreeEmptySlots) {
  ManagerBlock::LoadBlockInfoXml();
  const auto blocks = ManagerBlock::GetBlockXmlData();
  ASSERT_EQ(blocks.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(blocks[i].BlockId, i);
    // A BuildId of "0" together with level 0 marks an empty slot.
    EXPECT_EQ(blocks[i].BuildId, i == 0 ? "1" : "0");
    EXPECT_EQ(blocks[i].BuildLv, i == 0 ? 1 : 0);
    EXPECT_EQ(blocks[i].BuildState, 0);
  }
  // On disk it is cipher text, fields in their written order.
  std::ifstream in(DataDir() / "BlockInfoXML.xml");
  std::string content((std::istreambuf_iterator<char>(in)), {});
  // An element name in the raw file would mean that it was written as plain XML.
  EXPECT_EQ(content.find("Block"), std::string::npos);
  const auto text = XmlManager::Decrypt(content);
  ASSERT_TRUE(text);
  EXPECT_LT(text->find("<BlockId>"), text->find("<BuildId>"));
  EXPECT_LT(text->find("<BuildLv>"), text->find("<BuildState>"));
}

TEST_F(RecordStores, ShippedInitialBoardIsUsedWhenThereIsNoSave) {
  // The assets folder has to be changed before the load, which looks there for a starting board
  // when no save exists. That board has two slots of level 2 instead of the built-in four.
  engine::Resources::SetAssetsDir(Fixtures() / "initial");
  ManagerBlock::LoadBlockInfoXml();
  EXPECT_EQ(BlockLevels(ManagerBlock::GetBlockXmlData()), (std::vector<int>{2, 2}));
  // It only seeds a missing save.
  ManagerBlock::SetBlockXmlData({1, "0", 0, 0});
  Restart(ManagerBlock::store);
  ManagerBlock::LoadBlockInfoXml();
  // The shipped board is still available at this point, so {2, 0} can only come from the save.
  EXPECT_EQ(BlockLevels(ManagerBlock::GetBlockXmlData()), (std::vector<int>{2, 0}));
}

TEST_F(RecordStores, WritingABlockAppendsItOnceThenUpdatesItInPlace) {
  ManagerBlock::LoadBlockInfoXml();
  // Ids need not be continuous: 5 is new although the board ends at 3, and its record goes to
  // index 4.
  ManagerBlock::SetBlockXmlData({5, "1", 7, 0});
  auto blocks = ManagerBlock::GetBlockXmlData();
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(blocks[4].BlockId, 5);
  EXPECT_EQ(blocks[4].BuildLv, 7);

  ManagerBlock::SetBlockXmlData({5, "1", 8, 1});
  // Emptying a slot writes a blank record in its place and does not remove it, so the board still
  // has five.
  ManagerBlock::SetBlockXmlData({0, "0", 0, 0});
  blocks = ManagerBlock::GetBlockXmlData();
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(blocks[4].BuildLv, 8);
  EXPECT_EQ(blocks[4].BuildState, 1);
  EXPECT_EQ(blocks[0].BuildId, "0");

  // Saved, not only held: a restart reads the same board.
  Restart(ManagerBlock::store);
  ManagerBlock::LoadBlockInfoXml();
  EXPECT_EQ(BlockLevels(ManagerBlock::GetBlockXmlData()), (std::vector<int>{0, 0, 0, 0, 8}));
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "BlockInfoXML.xml.tmp"));
}

TEST_F(RecordStores, SeveralBlocksAreWrittenTogether) {
  ManagerBlock::LoadBlockInfoXml();
  // One changed slot and one new one, as a swap onto a fresh slot writes them.
  ManagerBlock::SetBlockXmlData({ModelBlock{1, "1", 4, 1}, ModelBlock{6, "1", 3, 0}});
  Restart(ManagerBlock::store);
  ManagerBlock::LoadBlockInfoXml();
  const auto blocks = ManagerBlock::GetBlockXmlData();
  // Slot 1 changed in place from level 0 to 4. Slot 6 was new and went to the end, so its level 3
  // is found at index 4, not 6.
  EXPECT_EQ(BlockLevels(blocks), (std::vector<int>{1, 4, 0, 0, 3}));
  EXPECT_EQ(blocks[1].BuildState, 1);
}

TEST_F(RecordStores, ReadingOneBlock) {
  EXPECT_FALSE(ManagerBlock::RecordOf(0)) << "no file yet: no record, not a blank one";

  ManagerBlock::LoadBlockInfoXml();
  auto first = ManagerBlock::RecordOf(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->BuildId, "1");
  EXPECT_EQ(first->BuildLv, 1);
  EXPECT_FALSE(ManagerBlock::RecordOf(9));
}

TEST_F(RecordStores, WritesBeforeLoadingChangeNothing) {
  // Without a load there is no tree to write into. Creating a file here would be harmful, because
  // the next load would take it for a save and skip the starting records.
  ManagerBlock::SetBlockXmlData({0, "1", 5, 0});
  ManagerBuild::SetBuildXmlData({1, "1", 3, 3});
  ManagerTask::SetTaskXmlData({"1", 1, 10, 0, 0});
  for (const char* file : {"BlockInfoXML", "BuildInfoXML", "TaskInfoXML"})
    EXPECT_FALSE(std::filesystem::exists(DataDir() / (std::string(file) + ".xml"))) << file;
}

TEST_F(RecordStores, SpoiledSaveIsMovedAsideAndTheStoreStartsAgain) {
  std::ofstream(DataDir() / "BlockInfoXML.xml") << "definitely not cipher text";
  ManagerBlock::LoadBlockInfoXml();
  EXPECT_EQ(BlockLevels(ManagerBlock::GetBlockXmlData()), (std::vector<int>{1, 0, 0, 0}));
  std::ifstream bad(DataDir() / "BlockInfoXML.xml.bad");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(bad)), {}), "definitely not cipher text");
  EXPECT_NE(LogText().find("BlockInfoXML.xml does not decipher"), std::string::npos);

  // The same for a store made from a table.
  std::ofstream(DataDir() / "TaskInfoXML.xml") << XmlManager::Encrypt("<TaskInfo><Task1>");
  // This file deciphers, but its elements are not closed, so it is the parser that rejects it. The
  // store is then built anew from the three rows of the table.
  ManagerTask::LoadTaskInfoXml(CarGlobalKeyValue::GetXmlData("TaskInfo"));
  EXPECT_EQ(ManagerTask::GetTaskXmlData().size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(DataDir() / "TaskInfoXML.xml.bad"));
}

TEST_F(RecordStores, EmptyRecordElementIsFilledRatherThanDoubled) {
  XmlManager::EncryptSaveXML("<BlockInfo><Block0><BlockId>0</BlockId><BuildId>1</BuildId><BuildLv>3</BuildLv>"
                              "<BuildState>0</BuildState></Block0><Block1/></BlockInfo>",
                              XmlManager::GetPersistentFilePath("BlockInfoXML"));
  ManagerBlock::LoadBlockInfoXml();
  // Block1 exists without fields. The write must find it by its element name and fill it; looking
  // for a matching BlockId would miss it and add a second Block1.
  ManagerBlock::SetBlockXmlData({1, "1", 4, 0});
  const auto blocks = ManagerBlock::GetBlockXmlData();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[1].BlockId, 1);
  EXPECT_EQ(blocks[1].BuildLv, 4);
}

TEST_F(RecordStores, FieldsAreReadByNameAndBadNumbersReadZero) {
  XmlManager::EncryptSaveXML("<BlockInfo><Block0><BuildState>1</BuildState><BuildLv>x</BuildLv>"
                              "<BlockId>0</BlockId><BuildId>-1</BuildId><Extra>e</Extra></Block0></BlockInfo>",
                              XmlManager::GetPersistentFilePath("BlockInfoXML"));
  ManagerBlock::LoadBlockInfoXml();
  // The fields stand in another order than the stores write them, and "x" as a level must read as
  // 0 without costing the rest of the record.
  const auto blocks = ManagerBlock::GetBlockXmlData();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].BuildState, 1);
  EXPECT_EQ(blocks[0].BuildLv, 0);
  EXPECT_EQ(blocks[0].BuildId, "-1");
  // A write replaces the known fields within the element, so a field the store does not know, here
  // Extra, is still there afterwards.
  ManagerBlock::SetBlockXmlData({0, "1", 2, 0});
  EXPECT_EQ(ManagerBlock::store.Find("Block0").child_value("Extra"), std::string("e"));
}

TEST_F(RecordStores, BuildRecordsComeFromTheTableSortedByLevel) {
  ManagerBuild::LoadBuildInfoXml(CarGlobalKeyValue::GetXmlData("BuildInfo"));
  auto builds = ManagerBuild::GetBuildXmlData();
  ASSERT_EQ(builds.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    // The order is by number; sorted as text, level 10 would come right after level 1.
    EXPECT_EQ(builds[i].BuildLv, i + 1);
    EXPECT_EQ(builds[i].BuildId, std::to_string(i + 1));
    EXPECT_EQ(builds[i].BuyNum, 0);
    EXPECT_EQ(builds[i].HistoryHaveNum, 0);
  }
  ManagerBuild::SetBuildXmlData({2, "2", 5, 6});
  builds = ManagerBuild::GetBuildXmlData();
  EXPECT_EQ(builds[1].BuyNum, 5);
  EXPECT_EQ(builds[1].HistoryHaveNum, 6);
  EXPECT_EQ(builds.size(), 12u);

  // An existing file is kept even when the table has changed.
  Restart(ManagerBuild::store);
  // The empty row list takes the place of a changed table. A store rebuilt from it would have no
  // records, so the twelve found below come from the file.
  ManagerBuild::LoadBuildInfoXml({});
  EXPECT_EQ(ManagerBuild::GetBuildXmlData().size(), 12u);
  EXPECT_EQ(ManagerBuild::GetBuildXmlData()[1].BuyNum, 5);
}

TEST_F(RecordStores, TaskNeedsComeFromTheCondField) {
  // The condition is split at the bar into level and count: "3|10" asks for 10 of level 3. Without
  // a bar the whole text is the count and the level is 0, and an unreadable level also becomes 0
  // while its count of 5 is kept.
  ManagerTask::LoadTaskInfoXml(CarGlobalKeyValue::GetXmlData("TaskInfo"));
  const auto tasks = ManagerTask::GetTaskXmlData();
  ASSERT_EQ(tasks.size(), 3u);
  // "3|10", "10", "x|5"
  const std::tuple<const char*, int, int> expected[] = {{"1", 3, 10}, {"2", 0, 10}, {"3", 0, 5}};
  for (size_t i = 0; i < tasks.size(); ++i) {
    const auto& [id, level, count] = expected[i];
    EXPECT_EQ(tasks[i].TaskId, id);
    EXPECT_EQ(tasks[i].NeedBuildLv, level) << id;
    EXPECT_EQ(tasks[i].NeedAchieveNum, count) << id;
    EXPECT_EQ(tasks[i].CurAchieveNum, 0);
    EXPECT_EQ(tasks[i].IsGet, 0);
  }
}

TEST_F(RecordStores, TaskProgressIsSavedAndRecordsWithUnusableIdsAreRefused) {
  ManagerTask::LoadTaskInfoXml(CarGlobalKeyValue::GetXmlData("TaskInfo"));
  ManagerTask::SetTaskXmlData({"2", 4, 10, 0, 1});
  // The id becomes part of the element name, and a space is not allowed in an XML name. The record
  // is refused and logged, and the store keeps its three tasks.
  ManagerTask::SetTaskXmlData({"a b", 1, 1, 1, 1});
  Restart(ManagerTask::store);
  // Loaded with no rows, so the progress checked below can only have come from the file.
  ManagerTask::LoadTaskInfoXml({});
  const auto tasks = ManagerTask::GetTaskXmlData();
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[1].CurAchieveNum, 4);
  EXPECT_EQ(tasks[1].IsGet, 1);
  EXPECT_NE(LogText().find("refuses the record name \"Taska b\""), std::string::npos);
}

TEST_F(RecordStores, BoostRecordsStartLockedAndSortByStateTypeId) {
  ManagerBuff::LoadBuffInfoXml(CarGlobalKeyValue::GetXmlData("BuffInfo"));
  auto buffs = ManagerBuff::GetBuffXmlData();
  ASSERT_EQ(buffs.size(), 6u);
  // State 2 is the locked one, and a new boost record starts there.
  for (const auto& b : buffs) EXPECT_EQ(b.BuffState, 2);
  EXPECT_EQ(buffs[3].BuffId, 4);
  EXPECT_EQ(buffs[3].BuffType, 2);
  EXPECT_EQ(buffs[3].BuffLv, 1);

  // Two states are changed so that the parts of the sort order show: 6 with state 0 comes first,
  // then 1 with state 1. The others share state 2, where type is compared before id, which puts 4
  // and 5 ahead of 2 and 3.
  buffs[5].BuffState = 0;
  buffs[0].BuffState = 1;
  std::vector<int> ids;
  for (const auto& b : ManagerBuff::SortList(buffs)) ids.push_back(b.BuffId);
  EXPECT_EQ(ids, (std::vector<int>{6, 1, 4, 5, 2, 3}));
}

TEST_F(RecordStores, AnimalDrawsAreCopiedAndSortedByNumber) {
  ManagerAnimals::LoadAnimalsInfoxml(CarGlobalKeyValue::GetXmlData("Animals"));
  const auto animals = ManagerAnimals::GetAnimalsXmlData();
  ASSERT_EQ(animals.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(animals[i].num, i);
  EXPECT_FLOAT_EQ(animals[0].chance, 0.5f);
  EXPECT_FLOAT_EQ(animals[1].chance, 0.25f);
  EXPECT_EQ(animals[2].value, 30);
  EXPECT_EQ(animals[2].min, 20);
  EXPECT_EQ(animals[2].max, 60);
}

TEST_F(RecordStores, AnimalDrawsAreCheckedAgainstTheTable) {
  const FieldMapList rows = CarGlobalKeyValue::GetXmlData("Animals");
  // Builds one draw element from plain strings, so that values which are no numbers can be written
  // as well.
  auto draw = [](const std::string& name, const std::string& num, const std::string& chance, const std::string& value,
                 const std::string& min, const std::string& max) {
    return "<" + name + "><num>" + num + "</num><chance>" + chance + "</chance><value>" + value + "</value><min>" +
           min + "</min><max>" + max + "</max></" + name + ">";
  };
  // A bad chance, a negative value, a min above its max, a missing field; a draw the table does
  // not have, a repeated one and one without a number.
  XmlManager::EncryptSaveXML("<Animals>" + draw("Animals0", "0", "abc", "-5", "0", "20") +
                                  draw("Animals1", "1", "7", "20", "50", "40") +
                                  "<Animals2><num>2</num><chance>0.25</chance><min>20</min><max>60</max></Animals2>" +
                                  draw("Animals9", "9", "0.5", "1", "1", "1") + draw("Animals2b", "2", "1", "1", "1", "1") +
                                  draw("AnimalsX", "x", "0.5", "1", "1", "1") + "</Animals>",
                              XmlManager::GetPersistentFilePath("AnimalsXML"));
  // Loading keeps the file as it is; the checks against the table happen in Repair, which returns
  // true when it changed something.
  ManagerAnimals::LoadAnimalsInfoxml(rows);
  EXPECT_TRUE(ManagerAnimals::Repair(rows));
  auto animals = ManagerAnimals::GetAnimalsXmlData();
  ASSERT_EQ(animals.size(), 3u);
  EXPECT_FLOAT_EQ(animals[0].chance, 0.5f);
  EXPECT_EQ(animals[0].value, 0) << "clamped into range";
  EXPECT_FLOAT_EQ(animals[1].chance, 0.25f) << "the table's";
  EXPECT_EQ(animals[1].min, 10);
  EXPECT_EQ(animals[1].max, 40);
  EXPECT_EQ(animals[2].value, 30);
  // Dropped are Animals9, Animals2b and AnimalsX. The five fields are chance and value of draw 0,
  // chance and min of draw 1, and the missing value of draw 2. For draw 1 just the min goes back
  // to the table's 10; its max of 40 is kept.
  EXPECT_NE(LogText().find("animal draws repaired: 3 dropped, 5 fields reset"), std::string::npos) << LogText();

  // Written once; a healthy store is left alone.
  Restart(ManagerAnimals::store);
  ManagerAnimals::LoadAnimalsInfoxml(rows);
  EXPECT_FALSE(ManagerAnimals::Repair(rows));
  EXPECT_EQ(ManagerAnimals::GetAnimalsXmlData().size(), 3u);
}

TEST_F(RecordStores, AQuestTargetBelowOneTakesTheTablesTarget) {
  // Task 1 of the table needs 10 of level 3; saved as -1 and 0 it could be claimed at once.
  for (const char* need : {"-1", "0", "x"}) {
    SCOPED_TRACE(need);
    // A task store reads its file once per process, so without the reset this round would still
    // see the tasks of the round before.
    Restart(ManagerTask::store);
    engine::PlayerPrefs::Store().WriteFiles();  // the last round's repair is on disk before this file replaces it
    XmlManager::EncryptSaveXML(std::string("<TaskInfo><Task1><TaskId>1</TaskId><CurAchieveNum>0</CurAchieveNum><NeedAchieveNum>") +
                                    need + "</NeedAchieveNum><NeedBuildLv>3</NeedBuildLv><IsGet>0</IsGet></Task1></TaskInfo>",
                                XmlManager::GetPersistentFilePath("TaskInfoXML"));
    ManagerTask::LoadTaskInfoXml(CarGlobalKeyValue::GetXmlData("TaskInfo"));
    // Repair gets no rows here, unlike the one for animal draws, and still finds the table's
    // target of 10. It looks up this one task and does not add the others.
    EXPECT_TRUE(ManagerTask::Repair());
    const auto tasks = ManagerTask::GetTaskXmlData();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].NeedAchieveNum, 10);
  }
}

TEST_F(RecordStores, StoresLoadOncePerProcessButTheBoardEveryStart) {
  DataManager::InitXmlData();
  ManagerBuild::SetBuildXmlData({1, "1", 2, 2});
  // Changed behind the store's back: a table store keeps what it read, the board rereads.
  XmlManager::EncryptSaveXML("<BuildInfo/>", XmlManager::GetPersistentFilePath("BuildInfoXML"));
  XmlManager::EncryptSaveXML("<BlockInfo/>", XmlManager::GetPersistentFilePath("BlockInfoXML"));
  // The second start finds both files without records. The build store ignores its file and keeps
  // the BuyNum of 2 in memory, while the board is read again. Its four slots come back empty,
  // without the starting animal that a missing or spoiled file would bring.
  DataManager::InitXmlData();
  EXPECT_EQ(SavedRecords::Get().buildInfoList.size(), 12u);
  EXPECT_EQ(SavedRecords::Get().buildInfoList[0].BuyNum, 2);
  // A board without records is rebuilt to the slots of the level.
  EXPECT_EQ(BlockLevels(ManagerBlock::GetBlockXmlData()), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace game::test
