#pragma once
#include <filesystem>

#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The settings panel's save file: export the game to one portable file, or replace it by such a
// file after a confirmation. The import itself happens in the launcher, once the main scene is
// gone, so that nothing of the old game is saved over the new one.
class SaveFilePanel : public engine::Component {
 public:
  engine::Text* pathText = nullptr;
  engine::Text* message = nullptr;
  engine::Node* buttons = nullptr;   // export and import
  engine::Node* confirm = nullptr;   // the question before an import

  // Where the file is written and read: in the data folder, shown on the panel.
  static std::filesystem::path FilePath();

  void OnEnable() override;
  void Export();
  // Checks the file and asks before anything is replaced.
  void AskImport();
  void ConfirmImport();
  void CancelImport();

 private:
  void Show(const std::string& text, bool warning);
};

}  // namespace game
