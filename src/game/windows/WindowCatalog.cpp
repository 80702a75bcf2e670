/*
 * Holds the table that ties a window's node name to the function that builds it. The registry
 * builds from this table, and BuildHudWindows then fetches windows by the same names, so a name
 * changed here has to change there and in the builder that names its node. A new window takes one
 * line, and its place in the list decides which windows it covers.
 */
#include "game/windows/BoostShopView.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/BuildFreeUpView.h"
#include "game/windows/BuildingUnlockView.h"
#include "game/windows/CarDiamondStoreView.h"
#include "game/windows/CarQuestsView.h"
#include "game/windows/IllustratedHandbookManager.h"
#include "game/windows/MemberLayerView.h"
#include "game/windows/ShopManager.h"
#include "game/windows/SuperMergeView.h"
#include "game/windows/WindowRegistry.h"
#include "game/windows/ExchangeView.h"
#include "game/windows/MoreLayerView.h"
#include "game/windows/RankView.h"
#include "game/windows/RateGameManager.h"
#include "game/windows/UserInfoView.h"
#include "game/windows/WindowsBuilder.h"

namespace game {

// Every window of the main scene, one line each, in drawing order (later lines draw on top).
const std::vector<WindowEntry>& WindowRegistry::Catalog() {
  // Filled on the first call and kept until the program ends, so the returned reference stays
  // valid. congratulationView comes last and so draws over the other windows.
  static const std::vector<WindowEntry> windows = {
      {"DialView", &BuildDialWindow},
      {"SpeedUpWindow", &BuildSpeedWindow},
      {"AutoMergeView", &BuildAutoMergeWindow},
      {BoostShopView::kName, &BoostShopView::Build},
      {"BubbleView", &BuildBubbleWindow},
      {CarOfflineWindowView::kName, &CarOfflineWindowView::Build},
      {"FreeAnimalPopup", &BuildFreeAnimalWindow},
      {"CarQuestsView", &CarQuestsView::Build},
      {"MemberLayerView", &MemberLayerView::Build},
      {"store", &ShopManager::Build},
      {"buildingFreeUp", &BuildFreeUpView::Build},
      {"IllustratedHandbook", &IllustratedHandbookManager::Build},
      {"buildingUnlock", &BuildingUnlockView::Build},
      {"SuperMergeView", &SuperMergeView::Build},
      {"CarDiamondStoreView", &CarDiamondStoreView::Build},
      {"UserInfoView", &UserInfoView::Build},
      {"RankView", &RankView::Build},
      {"MoreLayerView", &MoreLayerView::Build},
      {"ExchangeView", &ExchangeView::Build},
      {RateGameManager::kName, &RateGameManager::Build},
      {"congratulationView", &BuildCongratulationWindow},
  };
  return windows;
}

}  // namespace game
