/*
 * Turns pointer events into a pressed look and calls to the listeners. A press multiplies the
 * node's scale, and a release or a disable divides it back; pressed_ makes sure that each press is
 * undone just once.
 */
#include "engine/ui/Button.h"

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

int Button::AddListener(std::function<void()> fn) {
  listeners_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void Button::RemoveListener(int id) { std::erase_if(listeners_, [id](auto& l) { return l.first == id; }); }

// Climbs from this node to the root, so one CanvasGroup that isn't interactable switches off the
// buttons in its whole subtree.
bool Button::Usable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Node* n = node(); n; n = n->parent())
    if (auto* g = n->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

void Button::Invoke() {
  // A listener may close the window that owns this button; run a copy.
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (fn) fn();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!Usable() || pressed_) return;
  pressed_ = true;
  node()->localScale *= pressedScale;
}

void Button::OnPointerUp(const PointerEventData&) {
  // Asks pressed_ and not Usable(), so a button switched off in mid-press still gets its size
  // back.
  if (!pressed_) return;
  pressed_ = false;
  node()->localScale /= pressedScale;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (Usable()) Invoke();
}

void Button::OnDisable() {
  if (pressed_) {
    pressed_ = false;
    node()->localScale /= pressedScale;
  }
}

}  // namespace engine
