#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {

// A vertical list clipped to its rect: the active children of `content` stack top to bottom and
// the pointer drags them; a flick keeps sliding and slows down until a finger stops it.
class ScrollList : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  float spacing = 12.0f;
  float padding = 12.0f;

  void Awake() override;
  // The node the items live under; made on first use, so that it exists before Awake.
  Node* content();
  // Re-stacks the items after children were added, removed or resized.
  void Layout();
  // 0 shows the top, 1 the bottom.
  float normalizedPosition() const;
  void SetNormalizedPosition(float v);
  float scrollRange() const;
  // How far the content is scrolled up, in canvas units; setting it stops any slide.
  float offset() const { return offset_; }
  void SetOffset(float offset);

  // A finger put on a sliding list stops it.
  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void Update() override;

 protected:
  void Clamp();

 private:
  void FindContent();
  Node* content_ = nullptr;
  float offset_ = 0;  // how far the content is scrolled up
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
