// The shipped tables as the game reads them at start: one table of assets/config/ replaced by
// the input in an overlay of the shipped assets, then the whole loading of the state.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "game/state/DataManager.h"
#include "../tests/game/state/StateCaches.h"

namespace {
std::filesystem::path overlay;
std::vector<std::string> tables;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  namespace fs = std::filesystem;
  const fs::path shipped = TINYARK_ASSETS_DIR;
  // Beside the data folder, not in it, since EmptyFolder() deletes everything inside that folder
  // for each input.
  overlay = fuzz::Folder().string() + "-assets";
  // Folder() falls back to a fixed path, where an earlier overlay would make copy_file throw.
  fs::remove_all(overlay);
  fs::create_directories(overlay / "config");
  for (const auto& e : fs::directory_iterator(shipped))
    if (e.path().filename() != "config") fs::create_directory_symlink(e.path(), overlay / e.path().filename());
  // Real copies, because writing through a link would overwrite the shipped table.
  for (const auto& e : fs::directory_iterator(shipped / "config")) {
    tables.push_back(e.path().filename().string());
    fs::copy_file(e.path(), overlay / "config" / e.path().filename());
  }
  engine::Resources::SetAssetsDir(overlay);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || tables.empty()) return 0;
  // With 5 tables, a first byte of 7 picks index 2; directory order decides which table that is.
  const std::string& table = tables[data[0] % tables.size()];
  const std::filesystem::path file = overlay / "config" / table;
  const std::filesystem::path shipped = std::filesystem::path(TINYARK_ASSETS_DIR) / "config" / table;
  // The temporary stream closes at the end of this statement, so the table is on disk before
  // InitXmlData() runs. A one-byte input leaves it empty.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data) + 1,
                                                               static_cast<std::streamsize>(size - 1));
  fuzz::EmptyFolder();
  engine::PlayerPrefs::Open(fuzz::Folder() / "prefs.sqlite");
  game::test::ResetStateCaches();
  game::DataManager::InitXmlData();
  // Restored so that the next input again meets just one changed table.
  std::filesystem::copy_file(shipped, file, std::filesystem::copy_options::overwrite_existing);
  return 0;
}
