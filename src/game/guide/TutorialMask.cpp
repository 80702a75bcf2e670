#include "game/guide/TutorialMask.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace game {

namespace {
// Far beyond the canvas, so that a letterboxed or wider window stays covered.
constexpr float kFar = 4000.0f;
constexpr engine::Color kShade{0, 0, 0, 0.62f};

bool SameRects(const std::vector<engine::Rect>& a, const std::vector<engine::Rect>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (glm::any(glm::greaterThan(glm::abs(a[i].min - b[i].min), glm::vec2(0.5f))) ||
        glm::any(glm::greaterThan(glm::abs(a[i].max - b[i].max), glm::vec2(0.5f))))
      return false;
  return true;
}
}  // namespace

void TutorialMask::Show(const std::vector<engine::Rect>& holes, const std::vector<engine::Rect>& lookOnly) {
  std::vector<engine::Rect> padded;
  for (engine::Rect r : holes) {
    r.min -= glm::vec2(padding);
    r.max += glm::vec2(padding);
    padded.push_back(r);
  }
  std::vector<engine::Rect> all = padded;
  all.insert(all.end(), lookOnly.begin(), lookOnly.end());
  node()->SetActive(true);
  if (built_ && SameRects(padded, holes_) && SameRects(lookOnly, lookOnly_)) return;
  holes_ = std::move(all);
  lookOnly_ = lookOnly;
  Rebuild();
  // The grid is cut around every hole; the look-only ones then get a clear cover, and only
  // the real holes count as holes.
  const glm::vec3 origin = node()->WorldPosition();
  for (size_t i = 0; i < lookOnly_.size(); ++i) {
    if (i == covers_.size()) {
      engine::Node* made = node()->AddUIChild("MaskCover");
      made->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
      covers_.push_back(made);
    }
    const engine::Rect& r = lookOnly_[i];
    covers_[i]->SetActive(true);
    covers_[i]->rect.sizeDelta = r.Size();
    covers_[i]->localPosition = glm::vec3(r.Center(), 0) - glm::vec3(origin.x, origin.y, 0);
  }
  for (size_t i = lookOnly_.size(); i < covers_.size(); ++i) covers_[i]->SetActive(false);
  holes_ = std::move(padded);
}

void TutorialMask::Hide() { node()->SetActive(false); }

bool TutorialMask::InHole(glm::vec2 p) const {
  return std::any_of(holes_.begin(), holes_.end(), [p](const engine::Rect& r) { return r.Contains(p); });
}

// The screen cut along every hole edge into a grid; each cell outside the holes is one dark
// panel, merged with its right neighbours along a row.
void TutorialMask::Rebuild() {
  built_ = true;
  size_t used = 0;
  std::vector<float> xs{-kFar, kFar}, ys{-kFar, kFar};
  // Whole canvas units, so that neighbouring panels meet on a pixel edge without a seam.
  for (const engine::Rect& r : holes_) {
    xs.insert(xs.end(), {std::round(r.min.x), std::round(r.max.x)});
    ys.insert(ys.end(), {std::round(r.min.y), std::round(r.max.y)});
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  const glm::vec3 origin = node()->WorldPosition();
  auto panel = [&](float x0, float x1, float y0, float y1) {
    if (used == cells_.size()) {
      engine::Node* made = node()->AddUIChild("MaskCell");
      made->AddComponent<engine::Image>()->color = kShade;
      cells_.push_back(made);
    }
    engine::Node* cell = cells_[used++];
    cell->SetActive(true);
    cell->rect.sizeDelta = {x1 - x0, y1 - y0};
    cell->localPosition = glm::vec3((x0 + x1) / 2, (y0 + y1) / 2, 0) - glm::vec3(origin.x, origin.y, 0);
  };
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    const float cy = (ys[j] + ys[j + 1]) / 2;
    size_t runStart = xs.size();
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      const glm::vec2 c{(xs[i] + xs[i + 1]) / 2, cy};
      const bool dark = !InHole(c);
      if (dark && runStart == xs.size()) runStart = i;
      if (!dark && runStart != xs.size()) {
        panel(xs[runStart], xs[i], ys[j], ys[j + 1]);
        runStart = xs.size();
      }
    }
    if (runStart != xs.size()) panel(xs[runStart], xs.back(), ys[j], ys[j + 1]);
  }
  for (size_t i = used; i < cells_.size(); ++i) cells_[i]->SetActive(false);
}

void TutorialMask::OnPointerClick(const engine::PointerEventData&) {
  if (onTap) onTap();
}

}  // namespace game
