/*
 * Holds the shared canvas height, derives it from the output's shape and moves nodes laid out for
 * the reference height to an edge.
 */
#include "engine/CanvasSize.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

namespace {
float g_height = kCanvasHeight;
}

float CanvasHeight() { return g_height; }

void SetCanvasHeight(float height) {
  g_height = std::clamp(height, kCanvasHeight, kCanvasMaxHeight);
  for (Scene* s : Engine::Instance().scenes()) s->root()->rect.sizeDelta = {kCanvasWidth, g_height};
}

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
  // The position becomes relative to the new anchor: y = 500 from the centre turns into -140 from
  // the top.
  n->localPosition.y += edge == 1.0f ? -half : half;
  n->rect.anchorMin.y = n->rect.anchorMax.y = edge;
}

}  // namespace engine
