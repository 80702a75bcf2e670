/*
 * Exports or imports the saves of one data folder and returns the process's exit code. The folder
 * is chosen and locked before the log and the preference store in it are opened, so a refused run
 * touches neither. Expects one of the two file options to be set: without an export file it goes
 * on to the import.
 */
#include "app/SaveTransfer.h"

#include <cstdio>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/state/SaveArchive.h"

namespace app {

int RunSaveTransfer(const Options& options) {
  const auto dir = options.dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(options.dataDir);
  if (!engine::DataFolder::Set(dir)) return 1;
  // A running game would overwrite an import with its own saves.
  std::string why;
  if (engine::DataFolder::Lock(dir, &why) == engine::DataFolder::LockResult::Refused) {
    std::fprintf(stderr, "tinyark: the data folder %s cannot be taken (%s); close any Tiny Ark running on it first\n",
                 dir.string().c_str(), why.c_str());
    // A refused import exits with 2 and a failed export with 1, here and below; only an unusable
    // folder gives 1 for both.
    return options.importSave.empty() ? 1 : 2;
  }
  engine::SetLogFile(engine::DataFolder::Path() / "log.txt");
  engine::PreferenceStore& store = engine::PlayerPrefs::Store();
  // Only the import depends on this result; the export goes on to ExportTo either way.
  const bool open = store.Open(engine::DataFolder::Path() / "prefs.sqlite");
  std::string error;
  if (!options.exportSave.empty()) {
    if (!game::SaveArchive::ExportTo(store, options.exportSave, error)) {
      std::fprintf(stderr, "tinyark: %s\n", error.c_str());
      store.Close();
      return 1;
    }
    std::printf("tinyark: the saves of %s are written to %s\n", dir.string().c_str(), options.exportSave.c_str());
    store.Close();
    return 0;
  }
  std::filesystem::path aside;
  if (!open) error = "the saves of this data folder cannot be written right now";
  // When the store is not open, the short circuit skips ImportFrom and keeps the message set just
  // above.
  if (!open || !game::SaveArchive::ImportFrom(store, options.importSave, error, &aside)) {
    std::fprintf(stderr, "tinyark: cannot import %s: %s; nothing was changed\n", options.importSave.c_str(), error.c_str());
    engine::Log("save import refused: " + error);
    store.Close();
    return 2;
  }
  std::printf("tinyark: imported %s; the saves before it are kept in %s\n", options.importSave.c_str(), aside.string().c_str());
  engine::Log("save import from " + options.importSave + "; the saves before it are kept in " + aside.string());
  store.Close();
  return 0;
}

}  // namespace app
