#include "engine/CanvasSize.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

namespace {
float g_height = kCanvasHeight;
constexpr float kNotchShare = 0.25f;  // of the height beyond 9:16

// On a node kept to the top edge: how far it was moved down for the safe top.
class SafeTopShift : public Component {
 public:
  float applied = 0;
};

// By the change of the safe top only, so that what moves the node otherwise keeps its part.
void ShiftBelowSafeTop(Node* n, SafeTopShift* s) {
  const float top = SafeTop();
  n->localPosition.y -= top - s->applied;
  s->applied = top;
}

void ShiftTree(Node* n) {
  if (auto* s = n->GetComponent<SafeTopShift>()) ShiftBelowSafeTop(n, s);
  for (auto& c : n->children()) ShiftTree(c.get());
}
}  // namespace

float CanvasHeight() { return g_height; }

void SetCanvasHeight(float height) {
  g_height = std::clamp(height, kCanvasHeight, kCanvasMaxHeight);
  for (Scene* s : Engine::Instance().scenes()) {
    s->root()->rect.sizeDelta = {kCanvasWidth, g_height};
    ShiftTree(s->root());
  }
}

float SafeTop() { return (g_height - kCanvasHeight) * kNotchShare; }

float CanvasHeightFor(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return kCanvasHeight;
  // 1080 by 2160 gives 720 * 2160 / 1080 = 1440; 1080 by 2400 gives 1600, cut to 1560.
  return std::clamp(kCanvasWidth * static_cast<float>(outputHeight) / static_cast<float>(outputWidth), kCanvasHeight,
                    kCanvasMaxHeight);
}

void AnchorToNearerEdge(Node* n) {
  if (n->rect.anchorMin != n->rect.anchorMax) return;
  const float half = kCanvasHeight / 2;
  const float edge = n->localPosition.y >= 0 ? 1.0f : 0.0f;
  n->localPosition.y += edge == 1.0f ? -half : half;
  n->rect.anchorMin.y = n->rect.anchorMax.y = edge;
  if (edge == 1.0f) ShiftBelowSafeTop(n, n->AddComponent<SafeTopShift>());
}

}  // namespace engine
