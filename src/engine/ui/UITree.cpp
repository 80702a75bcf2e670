/*
 * Lists the active UI roots in drawing order and walks each tree depth first, parents before
 * children. Alpha, clip and the two input flags gather in a Visit that is passed down by value, so
 * what one branch changes doesn't reach its siblings.
 */
#include "engine/ui/UITree.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

std::vector<Node*> UITree::Roots(Engine& engine) {
  std::vector<std::pair<int, Node*>> roots;
  for (Scene* s : engine.scenes())
    for (auto& r : s->root()->children())
      if (r->isUI() && r->activeInHierarchy()) {
        auto* c = r->GetComponent<Canvas>();
        roots.emplace_back(c ? c->sortingOrder : 0, r.get());
      }
  // The sort is stable, so roots with equal orders stay in scene and child order.
  std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Node*> out;
  for (auto& [o, n] : roots) out.push_back(n);
  return out;
}

namespace {
void WalkNode(Node* n, UITree::Visit v, const std::function<void(const UITree::Visit&)>& fn) {
  if (!n->activeInHierarchy() || !n->isUI()) return;
  if (auto* g = n->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    v.alpha *= g->alpha;
    v.blocksRaycasts = v.blocksRaycasts && g->blocksRaycasts;
    v.interactable = v.interactable && g->interactable;
  }
  v.node = n;
  fn(v);
  // Comes after fn(v), so a node's own clip limits its children but not the node itself. Nested
  // clips intersect: 0 to 100 with 50 to 150 leaves 50 to 100. Rects that don't meet end up with
  // min above max.
  if (n->clipChildren) {
    Rect r = n->WorldRect();
    if (v.hasClip) {
      r.min = glm::max(r.min, v.clip.min);
      r.max = glm::min(r.max, v.clip.max);
    }
    v.clip = r;
    v.hasClip = true;
  }
  for (auto& c : n->children()) WalkNode(c.get(), v, fn);
}
}  // namespace

void UITree::Walk(Engine& engine, const std::function<void(const Visit&)>& fn) {
  for (Node* r : Roots(engine)) {
    auto* c = r->GetComponent<Canvas>();
    WalkNode(r, Visit{r, 1.0f, false, {}, true, true, c ? c->sortingOrder : 0}, fn);
  }
}

}  // namespace engine
