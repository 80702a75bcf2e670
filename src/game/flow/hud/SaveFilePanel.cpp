/*
 * Carries the save between the preference store and one text file in the data folder. Export
 * writes the file at once, while import takes two steps: AskImport checks the file and swaps the
 * buttons for the question, then ConfirmImport checks again, leaves a pending copy and loads the
 * launcher scene. The running game's preferences are not overwritten here. The player sees a short
 * result through Show, and the detailed reason goes to the log.
 */
#include "game/flow/hud/SaveFilePanel.h"

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "engine/SafeFile.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScenes.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/SaveArchive.h"

namespace game {

std::filesystem::path SaveFilePanel::FilePath() { return engine::DataFolder::Path() / "tinyark-save.txt"; }

void SaveFilePanel::OnEnable() {
  if (pathText) pathText->SetText(FilePath().string());
  if (message) message->SetText("");
  // Reopening the panel with a question still pending starts again from the two buttons.
  CancelImport();
}

void SaveFilePanel::Show(const std::string& text, bool warning) {
  if (!message) return;
  message->color = warning ? hud::Palette::kWarning : hud::Palette::kInk;
  message->SetText(text);
}

void SaveFilePanel::Export() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  engine::PlayerPrefs::Save();
  std::string error;
  if (!SaveArchive::ExportTo(engine::PlayerPrefs::Store(), FilePath(), error)) {
    engine::Log("save export: " + error);
    Show(LocalText("SaveExportFailed"), true);
    return;
  }
  Show(LocalText("SaveExported"), false);
}

void SaveFilePanel::AskImport() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  bool tooBig = false;
  auto text = engine::SafeFile::Read(FilePath(), SaveArchive::kMaxBytes, &tooBig);
  // Holds the reason for a failed read. When there is no text, the short circuit below skips
  // SaveArchive::Read and this reason is the one logged.
  std::string error = tooBig ? "too big" : "no file";
  if (!text || !SaveArchive::Read(*text, error)) {
    engine::Log("save import refused: " + error);
    Show(LocalText("SaveImportRefused"), true);
    return;
  }
  Show("", false);
  if (buttons) buttons->SetActive(false);
  if (confirm) confirm->SetActive(true);
}

void SaveFilePanel::CancelImport() {
  if (confirm) confirm->SetActive(false);
  if (buttons) buttons->SetActive(true);
}

void SaveFilePanel::ConfirmImport() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // Checked again as it is copied: the file may have changed since the question.
  auto text = engine::SafeFile::Read(FilePath(), SaveArchive::kMaxBytes);
  std::string error = "no file";
  // The order matters: the pending copy is written only after the text has been read and accepted,
  // so a refused file never reaches the launcher this way.
  if (!text || !SaveArchive::Read(*text, error) ||
      !engine::SafeFile::WriteAtomically(engine::DataFolder::Path() / SaveArchive::kPendingImport, *text)) {
    engine::Log("save import refused: " + error);
    CancelImport();
    Show(LocalText("SaveImportRefused"), true);
    return;
  }
  // The main scene goes first; the launcher imports and starts the game again.
  engine::PlayerPrefs::Save();
  engine::Engine::Instance().LoadScene(kLauncherScene);
}

}  // namespace game
