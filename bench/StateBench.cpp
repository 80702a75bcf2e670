#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace {

using namespace game;

// The shipped tables when they are there, else the small test tables.
std::filesystem::path TablesDir() {
  const std::filesystem::path shipped = TINYARK_ASSETS_DIR;
  if (std::filesystem::exists(shipped / "config/BuildInfo.xml")) return shipped;
  return shipped.parent_path() / "tests/game/state/fixtures";
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinyark-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    engine::SetLogToStderr(false);
    engine::DataFolder::Set(dir_);
    engine::PlayerPrefs::Open(dir_ / "prefs.db");
    engine::Resources::SetAssetsDir(TablesDir());
  }
  ~BenchFolder() {
    engine::PlayerPrefs::Store().Close();
    std::filesystem::remove_all(dir_);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// What a new process starts from: no parsed table, no loaded store, no look-up map.
void ForgetProcessState() {
  CarGlobalKeyValue::LoadFormXmlDic.clear();
  CarGlobalKeyValue::curXmlDoc = nullptr;
  for (RecordFile* store : {&ManagerBlock::store, &ManagerBuild::store, &ManagerBuff::store, &ManagerTask::store,
                            &ManagerAnimals::store}) {
    store->persistentDataPath.clear();
    store->XelRoot.reset();
  }
  GameTables::Get().MistMap.clear();
  GameTables::Get().EraMap.clear();
  GameTables::Get().LevelEraMap.clear();
  GameTables::Get().LevelMap.clear();
  PlayerProgress::Get().curEra = PlayerProgress::Get().curMistId = -1;
}

// A returning player: the record files exist, the process is new.
void BM_InitXmlData_Cold(benchmark::State& state) {
  BenchFolder folder;
  DataManager::InitXmlData();
  for (auto _ : state) {
    ForgetProcessState();
    DataManager::InitXmlData();
    benchmark::DoNotOptimize(SavedRecords::Get().buildInfoList.data());
  }
}
BENCHMARK(BM_InitXmlData_Cold)->Unit(benchmark::kMicrosecond);

// The very first start: every record file is created as well.
void BM_InitXmlData_FirstRun(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    ForgetProcessState();
    for (const char* file : {"BlockInfoXML", "BuildInfoXML", "BuffInfoXML", "TaskInfoXML", "AnimalsXML"})
      std::filesystem::remove(folder.dir() / (std::string(file) + ".xml"));
    state.ResumeTiming();
    DataManager::InitXmlData();
  }
}
BENCHMARK(BM_InitXmlData_FirstRun)->Unit(benchmark::kMicrosecond);

// One block change on a full board of 15 slots: encipher, write, flush, rename, read back.
void BM_BlockUpsert(benchmark::State& state) {
  BenchFolder folder;
  ForgetProcessState();
  ManagerBlock::LoadBlockInfoXml();
  for (int id = 0; id < 15; ++id) ManagerBlock::SetBlockXmlData({id, "1", id + 1, 0});
  int level = 1;
  for (auto _ : state) {
    ManagerBlock::SetBlockXmlData({7, "1", level, 0});
    level = level % 50 + 1;
  }
}
BENCHMARK(BM_BlockUpsert)->Unit(benchmark::kMicrosecond);

}  // namespace
