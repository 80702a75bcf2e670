#pragma once
#include <functional>
#include <string>

#include "../../MainSceneFixture.h"
#include "engine/Node.h"
#include "game/flow/CanvasManager.h"
#include "game/state/Purse.h"

namespace game::test {

// The started main scene with handles on its HUD.
class HudFixture : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    StartMainScene();
    ASSERT_NE(CanvasManager::Instance(), nullptr) << "the main scene has no HUD";
    // Start from empty wallets as a fresh save loads them (the first level's reward was paid at start).
    for (BigNumber* w : {&Purse::Get().coins, &Purse::Get().diamond, &Purse::Get().pathCoins, &Purse::Get().incomeAll})
      *w = BigNumber(0, 0);
  }
  CanvasManager& Hud() { return *CanvasManager::Instance(); }
  // How many entries of the current pop-up cycle were shown.
  int ShownEntries() {
    int n = 0;
    for (auto& [entry, shown] : Hud().popUps._bOpenList) n += shown ? 1 : 0;
    return n;
  }
  bool IsOpen(const std::string& window) {
    engine::Node* n = Find(window);
    return n && n->activeInHierarchy();
  }
  // Names of the open windows (nodes tagged "Window"), for failure messages.
  std::string OpenWindows() {
    std::string out;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
      if (!n->activeInHierarchy()) return;
      if (n->tag == "Window") out += n->name() + " ";
      for (auto& c : n->children()) walk(c.get());
    };
    walk(MainScene().root());
    return out;
  }
  void CloseAllWindows() {
    for (const char* w : {"DialView", "SpeedUpWindow", "AutoMergeView", "BubbleView", "FreeAnimalPopup",
                          "congratulationView", "CarOfflineWindowView", "BoostShopView"})
      if (engine::Node* n = Find(w)) n->SetActive(false);
  }
};

}  // namespace game::test
