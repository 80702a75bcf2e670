// The whole start of the game on a data folder made of the input: parts of
// [selector byte][two length bytes][content] become the preference database, its log, the
// record files (enciphered with the record key unless the selector's top bit is set) or the
// log file; then the game starts headless and runs a few frames.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "app/App.h"
#include "game/state/XmlManager.h"
#include "../tests/support/GameReset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const files[] = {"prefs.sqlite",     "prefs.sqlite-wal", "BlockInfoXML.xml", "BuildInfoXML.xml",
                                      "BuffInfoXML.xml",  "TaskInfoXML.xml",  "AnimalsXML.xml",   "log.txt"};
  fuzz::EmptyFolder();
  for (size_t at = 0; at + 3 <= size;) {
    const uint8_t sel = data[at];
    const size_t len = std::min<size_t>(size - at - 3, static_cast<size_t>(data[at + 1]) << 8 | data[at + 2]);
    const std::string_view content(reinterpret_cast<const char*>(data) + at + 3, len);
    const int file = sel % 8;
    const bool record = file >= 2 && file <= 6;
    fuzz::Write(files[file], record && !(sel & 0x80) ? game::XmlManager::Encrypt(content) : std::string(content));
    at += 3 + len;
  }
  game::test::ResetWholeGame();
  engine::SetLogToStderr(false);
  {
    app::Options o;
    o.headless = true;
    o.dataDir = fuzz::Folder().string();
    o.seed = 1;
    o.lang = "en";
    app::App game(o);
    if (game.Start())
      for (int i = 0; i < 5; ++i) game.Frame();
  }
  return 0;
}
