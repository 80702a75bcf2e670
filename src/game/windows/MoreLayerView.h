#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "game/board/MembershipOffer.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// Three sliding pages with tabs: the day's quests (from animal level 8), the boosts (from 10)
// and the gold membership. It opens on the first open tab; the locked slot opens it on the
// membership. A locked tab answers a tap with the animal level that opens it.
class MoreLayerView : public HudWindow, public MembershipOffer {
 public:
  std::vector<engine::Node*> Menus;
  std::vector<engine::Button*> TabButtons;  // child 0 of each: its selected look
  std::vector<engine::Image*> TabIcon;
  std::vector<engine::Node*> objLock;
  int _curIndex = 2;
  int _nextIndex = 0;
  bool _isSwitching = false;
  float _moveTime = 0.2f;
  glm::vec3 _fromTarget{0};
  // The animal level that opens each tab; 0 for always open.
  std::vector<int> unlockLevels{8, 10, 0};

  // Filled when the page shows: the quests' and boosts' rows.
  std::vector<engine::Text*> questTexts;
  std::vector<engine::Image*> questBars;
  std::vector<engine::Text*> boostTimes;
  engine::Text* memberState = nullptr;
  engine::Text* memberButton = nullptr;

  static engine::Node* Build(engine::Node* layer);

  void InitMenu(int index);
  void SetMenuActive(int index);
  void SwitchUI(int from, int to);
  // The warning of a locked tab: what it holds and the animal level that opens it.
  void ShowLockWarning(int index);
  // Whether tab index is open at the current animal level.
  bool TabOpen(int index) const;
  // The leftmost tab open at the current animal level.
  int FirstOpenTab() const;
  void ShowMembershipPage() override;
  void Update() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void ApplyGates();
  void SetSelectedLooks(int index);
  void FillQuests();
  void FillBoosts();
  void FillMember();
  float PageWidth(int index) const;
  // Page `from` slides out and page `to` in over _moveTime, each with its LineMove.
  void Slide(int from, int to);
  void StopSlide();
  int lastBoostSecond_ = -1;
  int openOn_ = -1;  // the page the next showing opens on; -1 for the first open tab
};

}  // namespace game
