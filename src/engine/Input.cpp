/*
 * Turns queued raw pointer events into handler calls on UI nodes. Dispatch replays the queue in
 * order: Down picks the press and click targets, Move may turn the press into a drag, and Up
 * finishes whichever it became. Targets are held as handles between events, so a node freed in the
 * meantime reads as null.
 */
#include "engine/Input.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITree.h"

namespace engine {

Node* Input::HitTest(Engine& engine, glm::vec2 p) {
  Node* top = nullptr;
  UITree::Walk(engine, [&](const UITree::Visit& v) {
    if (!v.blocksRaycasts) return;
    auto* g = v.node->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return;
    if (v.hasClip && !v.clip.Contains(p)) return;
    // The last match wins, which relies on Walk visiting nodes from back to front.
    if (v.node->WorldRect().Contains(p)) top = v.node;
  });
  return top;
}

bool Input::IsPointerOverUI(Engine& engine) const { return HitTest(engine, position_) != nullptr; }

namespace {
// The first live component on `n` implementing H.
template <class H>
H* HandlerOn(Node* n) {
  if (!n) return nullptr;
  for (auto& c : n->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) return h;
  return nullptr;
}
// The first live component implementing H from `n` upwards, and the node it sits on.
template <class H>
std::pair<H*, Node*> FindHandler(Node* n) {
  for (; n; n = n->parent())
    if (H* h = HandlerOn<H>(n)) return {h, n};
  return {nullptr, nullptr};
}
}  // namespace

void Input::Dispatch(Engine& engine) {
  // The queue is taken out first, so events queued by a handler wait for the next Dispatch.
  auto queue = std::move(queue_);
  queue_.clear();
  pressedThisFrame_ = false;
  for (auto& r : queue) {
    if (r.kind == Kind::Down) pressedThisFrame_ = true;
    switch (r.kind) {
      case Kind::Down: Down(engine, r.position); break;
      case Kind::Move: Move(r.position, engine); break;
      case Kind::Up: Up(engine, r.position); break;
    }
  }
}

void Input::Down(Engine& engine, glm::vec2 p) {
  // A press arriving while another is held first ends the old one at its last position.
  if (down_) Up(engine, position_);
  down_ = true;
  position_ = p;
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = p;
  Node* hit = HitTest(engine, p);
  data_.hovered = hit;
  hit_ = hit;
  auto [downH, downNode] = FindHandler<IPointerDownHandler>(hit);
  auto [clickH, clickNode] = FindHandler<IPointerClickHandler>(hit);
  // Without a down handler the click node counts as pressed, so it can still receive OnPointerUp.
  pressed_ = downNode ? downNode : clickNode;
  clicked_ = clickNode;
  dragged_ = nullptr;
  data_.pressed = pressed_.get();
  if (downH) downH->OnPointerDown(data_);
}

void Input::Move(glm::vec2 p, Engine& engine) {
  data_.delta = p - position_;
  position_ = p;
  data_.position = p;
  if (!down_) return;
  data_.hovered = HitTest(engine, p);
  // Measured from the press point, so small moves add up: (0,0) to (6,8) is 10 and starts a drag
  // at the default threshold.
  if (!data_.dragging && glm::distance(p, data_.pressPosition) >= dragThreshold) {
    // The search starts at the node first hit, not the one now under the pointer. Even when it
    // finds nothing, the press stops being a click.
    Node* dragNode = FindHandler<IDragHandler>(hit_.get()).second;
    if (!dragNode) dragNode = FindHandler<IBeginDragHandler>(hit_.get()).second;
    data_.dragging = true;
    dragged_ = dragNode;
    data_.dragged = dragNode;
    clicked_ = nullptr;  // a drag is not a click
    if (auto* b = HandlerOn<IBeginDragHandler>(dragNode)) b->OnBeginDrag(data_);
  }
  if (data_.dragging)
    if (auto* d = HandlerOn<IDragHandler>(dragged_.get())) d->OnDrag(data_);
}

void Input::Up(Engine& engine, glm::vec2 p) {
  if (!down_) return;
  // A release at a new position passes through Move first, so a jump beyond the threshold ends as
  // a drag, not a click.
  if (p != position_) Move(p, engine);
  down_ = false;
  data_.position = p;
  data_.delta = {0, 0};
  data_.hovered = HitTest(engine, p);
  if (auto* u = HandlerOn<IPointerUpHandler>(pressed_.get())) u->OnPointerUp(data_);
  if (data_.dragging) {
    if (auto* e = HandlerOn<IEndDragHandler>(dragged_.get())) e->OnEndDrag(data_);
  } else if (Node* c = clicked_.get()) {
    Node* over = data_.hovered;
    if (over && (over == c || over->IsChildOf(c)))
      if (auto* h = HandlerOn<IPointerClickHandler>(c)) h->OnPointerClick(data_);
  }
  data_.dragging = false;
  hit_ = pressed_ = clicked_ = dragged_ = nullptr;
}

}  // namespace engine
