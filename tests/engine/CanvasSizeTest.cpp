#include "engine/CanvasSize.h"

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

class CanvasSizeTest : public EngineTest {
 protected:
  void TearDown() override {
    engine::SetCanvasHeight(engine::kCanvasHeight);
    EngineTest::TearDown();
  }
  // A full-canvas layer with a child laid out for 9:16 at `y`, kept to its nearer edge.
  engine::Node* Kept(float y) {
    engine::Node* layer = S().AddRoot("Layer", true);
    layer->rect.anchorMin = {0, 0};
    layer->rect.anchorMax = {1, 1};
    layer->rect.sizeDelta = {0, 0};
    engine::Node* n = layer->AddUIChild("Part");
    n->rect.sizeDelta = {100, 100};
    n->localPosition = {0, y, 0};
    engine::AnchorToNearerEdge(n);
    return n;
  }
};

// Built on a 9:16 screen that turns out taller (a window's first frame, a resize): what keeps
// to the top edge moves below the notch band and back; what keeps to the bottom stays.
TEST_F(CanvasSizeTest, TopPartsKeepBelowTheSafeTopAsTheHeightChanges) {
  engine::Node* top = Kept(590);
  engine::Node* bottom = Kept(-566);
  EXPECT_EQ(engine::SafeTop(), 0.0f);
  EXPECT_FLOAT_EQ(top->WorldRect().max.y, 640);
  const float bottomY = bottom->WorldRect().min.y;

  engine::SetCanvasHeight(engine::kCanvasMaxHeight);
  EXPECT_FLOAT_EQ(engine::SafeTop(), 70);
  EXPECT_FLOAT_EQ(top->WorldRect().max.y, 780 - 70);
  EXPECT_FLOAT_EQ(bottom->WorldRect().min.y, bottomY - 140);  // still on the bottom edge

  // A tween that moved the part keeps its share through the next change.
  top->localPosition.y -= 10;
  engine::SetCanvasHeight(engine::kCanvasHeight);
  EXPECT_FLOAT_EQ(top->WorldRect().max.y, 630);
  // Built on the tall screen at once: the same place.
  engine::SetCanvasHeight(engine::kCanvasMaxHeight);
  EXPECT_FLOAT_EQ(Kept(590)->WorldRect().max.y, 710);
}

}  // namespace
