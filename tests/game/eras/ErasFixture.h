/*
 * Starts the main scene in a chosen era and mist, then buys mists through the same buttons a
 * player presses. The saved keys are written before the scene starts, so it opens in that era.
 * Coins and animals come afterwards, because they go through managers that live in the running
 * scene. The remaining helpers read back the board, the mists and the interlude for the tests to
 * compare.
 */
#pragma once
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/flow/mist/RebornPopup.h"
#include "game/guide/InterludeController.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerBlock.h"
#include "../MainSceneFixture.h"
#include "game/state/Purse.h"

namespace game::test {

// The main scene on the shipped era and mist tables, with a purse for mists.
class ErasFixture : public MainSceneFixture {
 protected:
  bool UseShippedTables() const override { return true; }

  void StartInEra(int era, int mist) {
    ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep0", 1);
    ManagerUserInfo::SetDataByKey("era_id", era);
    ManagerUserInfo::SetDataByKey("mist_id", mist);
    StartMainScene();
    Frames(2);
  }
  RebornController& Reborn() { return *RebornController::Instance(); }
  RebornPopup& Popup() { return *Reborn().rebornPopup; }
  // Emptying the purse first makes the sum added the exact balance.
  static void SetCoins(const BigNumber& amount) {
    Purse::Get().coins = BigNumber(0, 0);
    CanvasManager::Instance()->UpdateCoin("+", amount);
  }
  // Each unit is a factor of 1000, so this is 900 times 1000 to the power 30.
  static void GiveRiches() { SetCoins(BigNumber(900, 30)); }
  // The player's way to a mist: the era panel, its button to the next mist, full price.
  void BuyNextMist() {
    Run("press BtnEraPanel");
    Frames(2);
    Run("press BtnNextMist");
    Frames(2);
    Run("press BtnFull");
    Frames(2);
  }
  // Needs a purse that covers every remaining mist, since only a complete era ends the loop.
  void BuyWholeEra() {
    while (!DataManager::IsEraComplete()) BuyNextMist();
  }
  // Animals of these levels on the first slots.
  void PutAnimals(std::initializer_list<int> levels) {
    int slot = 0;
    for (int lv : levels) {
      const ModelBlock record{slot, "1", lv, 0};
      // Both steps are needed: the record is what BoardLevels reads, the building is what stands
      // on the board.
      ManagerBlock::SetBlockXmlData(record);
      BlocksManager::Instance()->CreateBuilding(BlocksManager::Instance()->BlockAt(slot), record);
      ++slot;
    }
  }
  std::vector<int> BoardLevels() {
    std::vector<int> levels;
    for (const ModelBlock& b : ManagerBlock::GetBlockXmlData())
      if (b.BuildLv > 0) levels.push_back(b.BuildLv);
    return levels;
  }
  int MistsShown() {
    int n = 0;
    if (Reborn().Mists)
      for (const auto& c : Reborn().Mists->children()) n += c->activeSelf() ? 1 : 0;
    return n;
  }
  bool InterludeLoaded() { return engine::Engine::Instance().GetScene("Interlude") != nullptr; }
  static float Bonus(int id) { return GameTables::Get().MistMap.at(id).Bonus; }
};

}  // namespace game::test
