#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/windows/HudWindow.h"

namespace engine {
class Node;
class RecyclingList;
}  // namespace engine

namespace game {

// The shop window: every animal level on one tab, the two permanent upgrade lines on the other.
// Its node is the HUD's `store`.
class ShopManager : public HudWindow {
 public:
  // Null while no shop lives.
  static ShopManager* Instance();

  engine::RecyclingList* buildScrollView = nullptr;
  engine::RecyclingList* otherScrollView = nullptr;
  engine::Node* buildBtn = nullptr;  // child 0 shown while the tab is not selected, child 1 while it is
  engine::Node* OtherBtn = nullptr;
  bool isLoadOther = false;
  bool isLoadBuild = false;
  float discount = 0;  // the discount the animal list was filled with
  // The animal list's last level (the era limit), -1 for the whole list; set when it is filled.
  int LimitedCount = -1;
  std::map<std::string, std::string> SpritesMap;  // upgrade icon by "runaway"/"discount" + level

  static engine::Node* Build(engine::Node* layer);

  void SetBuildList(int loadType);
  void BuildBtnCallBack();
  void OtherBtnCallBack();
  void CloseCallBack();
  void CleanView();
  // Scrolls the animal list to the level last bought from the shop.
  void Setposition();
  // 0 animals, 1 upgrades.
  int tab() const { return tab_; }
  // The animal rows the list shows for a limit: the levels up to it plus the next era's first one.
  static int BuildRowCount(int limitedCount);

  ~ShopManager() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void SelectTab(int tab);
  int tab_ = 0;
  int interstitialId_ = 0;
};

}  // namespace game
