#pragma once

namespace engine {

class Node;

// The UI canvas is always 720 units wide. Its height follows the screen's shape, from 1280
// (9:16) up to 1560 (9:19.5), so that a taller phone gives the layout more room, not bars.
constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;     // the reference (and shortest) height
constexpr float kCanvasMaxHeight = 1560.0f;  // 9:19.5

float CanvasHeight();
// Clamped to [kCanvasHeight, kCanvasMaxHeight]; every loaded scene's root follows.
void SetCanvasHeight(float height);
// The canvas height that fills an output of that many pixels.
float CanvasHeightFor(int outputWidth, int outputHeight);
// The band at the top that a tall phone keeps for its notch and status bar: none at 9:16,
// rising with the extra height to 70 units at 9:19.5.
float SafeTop();
// Re-anchors a centre-anchored child of a full-canvas node, laid out for the reference height,
// to the top or bottom edge it lies nearer, keeping its distance from that edge; one kept to
// the top edge also keeps below the safe top, whenever the canvas height changes.
void AnchorToNearerEdge(Node* n);

}  // namespace engine
