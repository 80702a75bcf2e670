#pragma once
// A data folder of the fuzzer's own, emptied for every input, with the preference store open on
// it as the game opens it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"

namespace fuzz {

inline const std::filesystem::path& Folder() {
  static const std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tinyark-fuzz-XXXXXX").string();
    const char* made = ::mkdtemp(tmpl.data());
    return std::filesystem::path(made ? made : "/tmp/tinyark-fuzz");
  }();
  return dir;
}

// Nothing of the last input is left: the folder is empty and the store closed.
inline void EmptyFolder() {
  engine::PlayerPrefs::Store().Close();
  engine::DataFolder::Unlock();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove_all(e.path(), ec);
  engine::DataFolder::Set(Folder());
}

inline void Write(const std::string& name, std::string_view content) {
  std::ofstream(Folder() / name, std::ios::binary | std::ios::trunc).write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline void Quiet() {
  engine::SetLogToStderr(false);
  engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
}

}  // namespace fuzz
