#pragma once
#include <string>
#include <vector>

#include "game/windows/HudWindow.h"

namespace engine {
class Node;
}

namespace game {

class CarDiamondItemView;

// The diamond store: the six packs of "GemInfo". It may open over another window (the dial, a
// boost window); then closing it leaves that window's flags as they were.
class CarDiamondStoreView : public HudWindow {
 public:
  engine::Node* Title = nullptr;
  engine::Node* Panel = nullptr;
  engine::Node* Discount = nullptr;
  bool isDiscount = false;
  // Shown over another window (the exchange window, opened over the store, follows it).
  static inline bool isSecondView = false;
  // One pack picture per row.
  std::vector<std::string> Diamonds = {"ui/diamond", "ui/diamond", "ui/diamond", "ui/diamond", "ui/diamond", "ui/diamond"};
  std::vector<CarDiamondItemView*> items;

  CarDiamondStoreView() {
    stacks = true;
    setsOtherLayer = true;
  }
  // Builds the window, hidden, under the windows' layer.
  static engine::Node* Build(engine::Node* layer);

  void Start() override;
  void CloseBtnCallBack();

 protected:
  void OnShown() override;

 private:
  void FillList();
};

}  // namespace game
