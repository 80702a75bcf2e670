/*
 * Shows a long list with a small pool of row nodes. SetCount sizes the content for the full item
 * count; Validate then finds the first item in view from the scroll offset, tops up the pool
 * through makeRow and passes rows without a visible item to fillRow. LateUpdate repeats this but
 * stops early while the first item is unchanged, whereas SetCount and Refresh force a refill.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

void RecyclingList::SetCount(int count) {
  count_ = std::max(0, count);
  // The last row has no spacing after it: with the default sizes, 10 items take 30 + 112 * 10 - 12
  // + 30 = 1168.
  content()->rect.sizeDelta.y = count_ > 0 ? topSpace + LineHeight() * count_ - spacing + bottomSpace : 0.0f;
  Clamp();
  Validate(true);
}

void RecyclingList::Refresh() { Validate(true); }

void RecyclingList::Clear() {
  for (Row& r : rows_)
    if (Node* n = r.node.get()) n->Destroy();
  rows_.clear();
  first_ = -1;
}

Node* RecyclingList::RowOf(int index) const {
  for (const Row& r : rows_)
    if (r.index == index && r.node.get()) return r.node.get();
  return nullptr;
}

void RecyclingList::LateUpdate() { Validate(false); }

void RecyclingList::Validate(bool force) {
  if (!makeRow || !fillRow) return;
  const float h = LineHeight();
  // With the default sizes, offset 300 gives floor(270 / 112) = item 2; offset 0 gives -1, which
  // the clamp lifts to 0.
  const int first = std::clamp(static_cast<int>(std::floor((offset() - topSpace) / h)), 0, std::max(0, count_ - 1));
  if (!force && first == first_) return;
  first_ = first;
  // A screen of rows plus one above and one below, so that a drag never shows a gap.
  const int wanted = std::min(count_, static_cast<int>(std::ceil(node()->Size().y / h)) + 2);
  while (static_cast<int>(rows_.size()) < wanted) {
    Node* n = makeRow(content());
    if (!n) return;
    n->rect.anchorMin = n->rect.anchorMax = {0.5f, 1};
    n->rect.pivot = {0.5f, 1};
    rows_.push_back({Handle<Node>(n), -1});
  }
  // One row above the first visible item, held back near the end so that start + wanted doesn't
  // pass count_.
  const int start = std::clamp(first - 1, 0, std::max(0, count_ - wanted));
  // Rows keep their item while it stays in view; the others take the items that came in.
  std::vector<bool> shown(wanted, false);
  std::vector<Row*> freeRows;
  for (Row& r : rows_) {
    const int slot = r.index - start;
    if (r.index >= 0 && slot >= 0 && slot < wanted && !shown[slot] && !force) {
      shown[slot] = true;
      continue;
    }
    // An index of -1 keeps RowOf from finding a row that no longer shows its old item.
    r.index = -1;
    freeRows.push_back(&r);
  }
  size_t next = 0;
  for (int slot = 0; slot < wanted; ++slot) {
    if (shown[slot] || next >= freeRows.size()) continue;
    Row& r = *freeRows[next++];
    r.index = start + slot;
    Node* n = r.node.get();
    if (!n) continue;
    n->localPosition = {0, -topSpace - h * r.index, 0};
    n->SetActive(true);
    fillRow(n, r.index);
  }
  // Spare rows are hidden but stay in the pool for a later, longer list.
  for (; next < freeRows.size(); ++next)
    if (Node* n = freeRows[next]->node.get()) n->SetActive(false);
}

}  // namespace engine
