#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {

// A vertical list clipped to its rect: the active children of `content` stack top to bottom and
// the pointer drags them; a flick keeps sliding and slows down.
class ScrollList : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  float spacing = 12.0f;
  float padding = 12.0f;

  void Awake() override;
  Node* content() const { return content_; }
  // Re-stacks the items after children were added, removed or resized.
  void Layout();
  // 0 shows the top, 1 the bottom.
  float normalizedPosition() const;
  void SetNormalizedPosition(float v);
  float scrollRange() const;

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void Update() override;

 private:
  void Clamp();
  void FindContent();
  Node* content_ = nullptr;
  float offset_ = 0;  // how far the content is scrolled up
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
