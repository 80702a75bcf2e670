#pragma once
#include "app/Options.h"

namespace app {

// `--export-save FILE` and `--import-save FILE`: the saves of the data folder to or from one
// portable file, without starting the game. 0 when done; 2 when an import is refused (nothing
// changed), 1 when the folder or the file cannot be used.
int RunSaveTransfer(const Options& options);

}  // namespace app
