/*
 * Scrolls a content node inside a clipping parent. Drags and the slide in Update both change
 * offset_, and Clamp then limits it to the scroll range and moves the content to match. A drag
 * also records the velocity that Update goes on with once the drag has ended. Positions count down
 * from the top edge, so a larger offset lifts the content.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

void ScrollList::Awake() { FindContent(); }

Node* ScrollList::content() {
  FindContent();
  return content_;
}

// Also from Layout and content(): a sibling component may use the list before this one woke.
void ScrollList::FindContent() {
  if (content_) return;
  node()->clipChildren = true;
  content_ = node()->Find("Content");
  if (!content_) {
    content_ = node()->AddUIChild("Content");
    content_->rect.anchorMin = {0, 1};
    content_->rect.anchorMax = {1, 1};
    content_->rect.pivot = {0.5f, 1};
    content_->rect.sizeDelta = {0, 0};
  }
}

void ScrollList::Layout() {
  FindContent();
  float y = -padding;
  for (auto& c : content_->children()) {
    // Inactive children take up no space, so Layout has to run again after one is shown or hidden.
    if (!c->activeSelf()) continue;
    c->rect.anchorMin = c->rect.anchorMax = {0.5f, 1};
    c->rect.pivot = {0.5f, 1};
    c->localPosition = {0, y, 0};
    y -= c->Size().y + spacing;
  }
  // Swaps the spacing left after the last item for the bottom padding: two items of 100 with the
  // defaults end at y = -236, giving 236 - 12 + 12 = 236.
  content_->rect.sizeDelta.y = -y - spacing + padding;
  Clamp();
}

float ScrollList::scrollRange() const {
  return content_ ? std::max(0.0f, content_->Size().y - node()->Size().y) : 0.0f;
}

float ScrollList::normalizedPosition() const {
  const float r = scrollRange();
  return r <= 0 ? 0.0f : offset_ / r;
}

void ScrollList::SetNormalizedPosition(float v) {
  offset_ = std::clamp(v, 0.0f, 1.0f) * scrollRange();
  velocity_ = 0;
  Clamp();
}

void ScrollList::SetOffset(float offset) {
  offset_ = offset;
  velocity_ = 0;
  Clamp();
}

void ScrollList::Clamp() {
  offset_ = std::clamp(offset_, 0.0f, scrollRange());
  content()->localPosition.y = offset_;
}

void ScrollList::OnPointerDown(const PointerEventData&) { velocity_ = 0; }

void ScrollList::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollList::OnDrag(const PointerEventData& e) {
  offset_ += e.delta.y;
  // With a frame time of zero the division has no meaning, so the last velocity stays.
  if (Time::unscaledDeltaTime > 0) velocity_ = e.delta.y / Time::unscaledDeltaTime;
  Clamp();
}

void ScrollList::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollList::Update() {
  // Below one unit a second the slide counts as finished.
  if (dragging_ || std::abs(velocity_) < 1.0f) return;
  offset_ += velocity_ * Time::unscaledDeltaTime;
  // Raising the factor to the frame time makes the slowdown independent of the frame rate: 1000
  // units a second drop to 135 after one second.
  velocity_ *= std::pow(0.135f, Time::unscaledDeltaTime);  // loses most of its speed in a second
  Clamp();
}

}  // namespace engine
