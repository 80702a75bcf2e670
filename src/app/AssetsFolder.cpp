/*
 * Resolves the running executable's real path, so bin/tinyark leads to share/tinyark, and
 * otherwise returns the folder fixed at build time.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace app {

std::filesystem::path AssetsFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path().parent_path() / "share" / "tinyark";
    if (std::filesystem::is_directory(installed / "config", ec)) return installed;
  }
  return TINYARK_ASSETS_DIR;
}

}  // namespace app
