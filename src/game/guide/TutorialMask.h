#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/PointerEvents.h"

namespace game {

// The dark overlay of a lesson, with holes over what the lesson lets the player touch. The dark
// parts catch every touch (a tap runs `onTap`), so nothing under them hears it; touches in a hole
// reach the control below.
class TutorialMask : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::function<void()> onTap;
  float padding = 10.0f;

  // Covers the whole screen but the holes (UI world rects); no holes covers everything. The
  // `lookOnly` holes show what lies below but still catch its touches (a drop target).
  void Show(const std::vector<engine::Rect>& holes, const std::vector<engine::Rect>& lookOnly = {});
  void Hide();
  const std::vector<engine::Rect>& holes() const { return holes_; }
  // A UI point inside one of the holes.
  bool InHole(glm::vec2 p) const;
  void OnPointerClick(const engine::PointerEventData& e) override;

 private:
  void Rebuild();
  std::vector<engine::Rect> holes_;
  std::vector<engine::Node*> cells_;
  std::vector<engine::Node*> covers_;  // clear panels over the look-only holes
  std::vector<engine::Rect> lookOnly_;
  bool built_ = false;
};

}  // namespace game
