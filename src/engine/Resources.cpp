/*
 * Finds text assets in files under one process-wide folder and prefab builders in a process-wide
 * table. LoadText goes through Resolve, which refuses absolute paths and ".." before FolderOf
 * walks the folders, while Instantiate looks only in the table. A builder must be registered
 * before it is asked for, and changing the assets folder affects only later lookups.
 */
#include "engine/Resources.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
std::filesystem::path& AssetsDirRef() {
  static std::filesystem::path dir = TINYARK_ASSETS_DIR;
  return dir;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The asset path of `rel` under the assets folder. Folder names match without regard to case
// when the exact one is absent: the game names its tables "Config/...", the folder is config/.
std::filesystem::path FolderOf(const std::filesystem::path& rel) {
  std::filesystem::path at = AssetsDirRef();
  std::error_code ec;
  const std::filesystem::path file = rel.filename();
  for (const auto& part : rel.parent_path()) {
    std::filesystem::path next = at / part;
    // If no folder matches, or the listing fails, next keeps the exact name and the file test in
    // Resolve fails later. For "Config/BuildInfo" with only config/ on disk, the result is
    // config/BuildInfo. The file name itself is not case-folded.
    if (!std::filesystem::is_directory(next, ec)) {
      const std::string want = Lower(part.string());
      for (const auto& entry : std::filesystem::directory_iterator(at, ec))
        if (entry.is_directory(ec) && Lower(entry.path().filename().string()) == want) {
          next = entry.path();
          break;
        }
    }
    at = next;
  }
  return at / file;
}
}  // namespace

void Resources::SetAssetsDir(const std::filesystem::path& dir) { AssetsDirRef() = dir; }
const std::filesystem::path& Resources::AssetsDir() { return AssetsDirRef(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
  // Paths come from game code and tables; never let one climb out of the assets folder.
  std::filesystem::path rel(path);
  if (rel.is_absolute()) return std::nullopt;
  for (auto& part : rel)
    if (part == "..") return std::nullopt;
  std::filesystem::path p = FolderOf(rel);
  std::error_code ec;
  // A dotted name that is no file still falls through, so "a.b" is also tried as "a.b.xml".
  if (rel.has_extension() && std::filesystem::is_regular_file(p, ec)) return p;
  for (const char* ext : {".xml", ".txt", ".json", ".csv"}) {
    std::filesystem::path q = p;
    // Appends to the whole name; replacing the extension would cut "v1.2" down to "v1".
    q += ext;
    if (std::filesystem::is_regular_file(q, ec)) return q;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Resolve(path);
  if (!file) {
    Log("Resources: no text asset at " + std::string(path));
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log("Resources: cannot read " + file->string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// True for a prefab as well, so it does not promise that LoadText will succeed.
bool Resources::Exists(std::string_view path) { return Resolve(path).has_value() || Prefabs().count(path); }

std::map<std::string, Resources::PrefabBuilder, std::less<>>& Resources::Prefabs() {
  // Created on first use, so builders may be registered during static initialisation. The
  // transparent comparison lets find take a string_view.
  static std::map<std::string, PrefabBuilder, std::less<>> prefabs;
  return prefabs;
}

void Resources::RegisterPrefab(const std::string& path, PrefabBuilder build) { Prefabs()[path] = std::move(build); }

Node* Resources::Instantiate(std::string_view path, Node* parent, bool ui) {
  auto it = Prefabs().find(path);
  if (it == Prefabs().end() || !parent) {
    Log("Resources: no prefab at " + std::string(path));
    return nullptr;
  }
  // "Prefabs/CommonAnimal" names the root "CommonAnimal"; a path without a slash is used whole.
  std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  // Stays alive until the return, so it spans both creating the root and running the builder.
  Engine::BuildScope scope;
  Node* root = ui ? parent->AddUIChild(std::string(name)) : parent->AddChild(std::string(name));
  it->second(*root);
  return root;
}

}  // namespace engine
