#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "../MainSceneFixture.h"
#include "engine/Node.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/board/BuildRow.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/LocalText.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Purse.h"
#include "game/windows/ShopItemView.h"
#include "game/windows/ShopManager.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {

// The main scene on the shipped tables, started for a returning player (no tutorial) who has
// reached a given animal level, with the windows closed and the wallets as each test sets them.
class WindowsFixture : public MainSceneFixture {
 protected:
  bool UseShippedTables() const override { return true; }

  // `board` are the saved levels of the first slots; `playerLevel` sets the usable slots.
  void Start(int maxLv, const std::vector<int>& board = {}, int playerLevel = 9) {
    ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    for (int i = 0; i <= 5; ++i) ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(i), 1);
    ManagerUserInfo::SetDataByKey("GetMaxBuildLv", maxLv);
    ManagerUserInfo::SetDataByKey("Level", playerLevel);
    ManagerUserInfo::SetDataByKey("recent_level_reward", playerLevel);
    for (int k = 2; k <= playerLevel; ++k) ManagerUserInfo::SetDataByKey("level_reward_claimed" + std::to_string(k), 1);
    if (!board.empty()) {
      ManagerBlock::LoadBlockInfoXml();
      for (int i = 0; i < static_cast<int>(board.size()); ++i)
        ManagerBlock::SetBlockXmlData({i, board[i] > 0 ? "1" : "0", board[i], 0});
    }
    StartMainScene();
    CloseAll();
    SetCoins(0);
    Purse::Get().diamond = BigNumber(0, 0);
    Purse::Get().pathCoins = BigNumber(0, 0);
  }

  void CloseAll() {
    for (const WindowEntry& w : WindowRegistry::Catalog()) Registry().Close(w.name);
    Frames(1);
  }
  WindowRegistry& Registry() { return *WindowRegistry::Instance(); }
  bool IsOpen(const std::string& name) { return Registry().IsOpen(name); }
  static void SetCoins(double coins) { Purse::Get().coins = BigNumber(coins, 0); }
  static double Value(const BigNumber& n) { return n.number * std::pow(1000.0, n.units); }
  static double Coins() { return Value(Purse::Get().coins); }
  static double Field(int level, const std::string& field) {
    return CarGlobalKeyValue::GetDoubleDataByKey(BuildRow::Of(level), field, 0);
  }
  // "Price" of a level in coins.
  static double Price(int level) { return Field(level, "Price") * std::pow(1000.0, Field(level, "PriceUnit")); }

  ShopManager& OpenShop() {
    Registry().Open("store");
    Frames(1);
    return *ShopManager::Instance();
  }
  // The shop row of a level, scrolled into view.
  ShopItemView* Row(int lv) {
    engine::RecyclingList* list = ShopManager::Instance()->buildScrollView;
    if (!list->RowOf(lv - 1)) {
      list->ScrollToItem(lv - 1);
      Frames(1);
    }
    engine::Node* n = list->RowOf(lv - 1);
    return n ? n->GetComponent<ShopItemView>() : nullptr;
  }
  BlocksManager& Board() { return *BlocksManager::Instance(); }
  // The animal levels standing on the board, slot by slot.
  std::vector<int> BoardLevels() {
    std::vector<int> out;
    for (Block* b : Board().Blocks) out.push_back(b->animal ? b->animal->level : 0);
    return out;
  }
  int CountOnBoard(int level) {
    int n = 0;
    for (int l : BoardLevels()) n += l == level;
    return n;
  }
  std::string Warning() {
    CanvasManager* hud = CanvasManager::Instance();
    if (!hud->Warning->activeSelf()) return "";
    return hud->Warning->GetComponentInChildren<engine::Text>()->text();
  }
  void ClearWarning() { CanvasManager::Instance()->Warning->SetActive(false); }
};

}  // namespace game::test
