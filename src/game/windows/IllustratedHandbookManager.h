#pragma once
#include <glm/glm.hpp>

#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
class RecyclingList;
class Text;
}  // namespace engine

namespace game {

// The handbook: all 50 animal levels top to bottom, opened scrolled to the highest level
// reached. An unlock reward never taken is offered again here, doubled, for a rewarded ad.
class IllustratedHandbookManager : public HudWindow {
 public:
  static IllustratedHandbookManager* Instance();

  engine::RecyclingList* AnimalScrollViewObject = nullptr;
  engine::Node* InfoView = nullptr;
  engine::Text* AnimalNameText = nullptr;
  engine::Text* AnimalDescText = nullptr;
  engine::Text* collected = nullptr;  // "12/50"

  static engine::Node* Build(engine::Node* layer);
  static constexpr int kLevels = 50;

  // Scrolls so that the highest level reached is at the top.
  void EnableContent();
  // The name and description of `animalLevel` in the info bubble beside its entry.
  void ShowInfoView(int animalLevel);
  void CloseInfoView();
  void CloseView();
  // The rewarded ad for a level's open unlock reward; pays `reward` once it was watched.
  void WatchAdToGetReward(int level, const BigNumber& reward);
  // Where the info bubble of `level` goes for the list's current scroll (the panel's frame).
  glm::vec2 InfoViewPosition(int level) const;

  ~IllustratedHandbookManager() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  RewardedAdListener ads_;
  int adLevel_ = 0;
};

}  // namespace game
