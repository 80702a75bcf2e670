#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

// Things found by path: text assets under the assets folder ("config/BuildInfo" reads
// assets/config/BuildInfo.xml, or the exact file when the path has an extension) and prefab
// builders ("Prefabs/CommonAnimal") that build a node subtree. A missing path gives nothing and
// one log line.
class Resources {
 public:
  using PrefabBuilder = std::function<void(Node& root)>;

  static void SetAssetsDir(const std::filesystem::path& dir);
  static const std::filesystem::path& AssetsDir();

  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);

  static void RegisterPrefab(const std::string& path, PrefabBuilder build);
  // Builds the prefab under `parent` (a UI child when `ui`); nullptr when the path is unknown.
  static Node* Instantiate(std::string_view path, Node* parent, bool ui = true);

 private:
  static std::optional<std::filesystem::path> Resolve(std::string_view path);
  static std::map<std::string, PrefabBuilder, std::less<>>& Prefabs();
};

}  // namespace engine
