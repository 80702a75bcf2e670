/*
 * Checks that starting the main scene over a saved board with a runner leaves the board file
 * alone, while dragging an animal to another slot gets it written; the file's inode tells the two
 * apart.
 */
#include <sys/stat.h>

#include "../MainSceneFixture.h"
#include "game/board/BlocksManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/XmlManager.h"

namespace game::test {
namespace {

using BoardSaveTest = MainSceneFixture;

ino_t Inode(const std::filesystem::path& p) {
  struct stat st{};
  ::stat(p.c_str(), &st);
  // A file put in place of another has its own inode, so a replacement shows even when the bytes
  // match. A missing file gives 0, as st starts zeroed.
  return st.st_ino;
}

TEST_F(BoardSaveTest, RestoringSavedRunnersWritesNothing) {
  XmlManager::EncryptSaveXML("<BlockInfo><Block0><BlockId>0</BlockId><BuildId>1</BuildId><BuildLv>2</BuildLv>"
                              "<BuildState>1</BuildState></Block0><Block1><BlockId>1</BlockId><BuildId>1</BuildId>"
                              "<BuildLv>1</BuildLv><BuildState>0</BuildState></Block1><Block2><BlockId>2</BlockId>"
                              "<BuildId>0</BuildId><BuildLv>0</BuildLv><BuildState>0</BuildState></Block2><Block3>"
                              "<BlockId>3</BlockId><BuildId>0</BuildId><BuildLv>0</BuildLv><BuildState>0</BuildState>"
                              "</Block3></BlockInfo>",
                              XmlManager::GetPersistentFilePath("BlockInfoXML"));
  const auto file = DataDir() / "BlockInfoXML.xml";
  const ino_t before = Inode(file);
  // Block0 is saved with BuildState 1, so the start brings back one runner.
  StartMainScene();
  Wait(3);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  EXPECT_EQ(Inode(file), before) << "the board file was replaced";
  // A real change is written (the database holds it until its file is due).
  Run("drag slot:1 slot:2");
  Frames(1);
  engine::PlayerPrefs::Store().WriteFiles();
  EXPECT_NE(Inode(file), before);
}

}  // namespace
}  // namespace game::test
