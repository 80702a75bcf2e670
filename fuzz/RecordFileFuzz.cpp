// The record files as the game loads them at start: one of the five files replaced by the input,
// enciphered with the record key (or, with the first byte's top bit, taken as it is, so that the
// cipher's own checks are reached too), then every store loaded, repaired and read back.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/XmlManager.h"
#include "../tests/game/state/StateCaches.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const char* const files[] = {"BlockInfoXML.xml", "BuildInfoXML.xml", "BuffInfoXML.xml", "TaskInfoXML.xml",
                                      "AnimalsXML.xml"};
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::EmptyFolder();
  engine::PlayerPrefs::Open(fuzz::Folder() / "prefs.sqlite");
  fuzz::Write(files[data[0] % 5], (data[0] & 0x80) ? std::string(rest) : game::XmlManager::Encrypt(rest));
  game::test::ResetStateCaches();
  game::DataManager::InitXmlData();
  static volatile size_t records = 0;
  records = game::ManagerBlock::GetBlockXmlData().size() + game::ManagerTask::GetTaskXmlData().size() +
             game::ManagerBuild::GetBuildXmlData().size() + game::ManagerBuff::GetBuffXmlData().size() +
             game::ManagerAnimals::GetAnimalsXmlData().size();
  engine::PlayerPrefs::Save();
  return 0;
}
