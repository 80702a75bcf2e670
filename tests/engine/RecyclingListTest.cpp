#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace {

// A 400-high list of 50 rows of 100 (110 apart) whose rows show their item in a text.
class RecyclingListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Node* canvas = S().AddRoot("Canvas", true);
    canvas->rect.anchorMin = {0, 0};
    canvas->rect.anchorMax = {1, 1};
    canvas->rect.sizeDelta = {0, 0};
    canvas->AddComponent<engine::Canvas>();
    engine::Node* n = canvas->AddUIChild("List");
    n->rect.sizeDelta = {300, 400};
    n->AddComponent<engine::Image>();
    list = n->AddComponent<engine::RecyclingList>();
    list->rowHeight = 100;
    list->spacing = 10;
    list->topSpace = 20;
    list->makeRow = [this](engine::Node* content) {
      ++made;
      engine::Node* row = content->AddUIChild("Row");
      row->rect.sizeDelta = {280, 100};
      row->AddComponent<engine::Text>();
      return row;
    };
    list->fillRow = [this](engine::Node* row, int i) {
      ++fills;
      row->GetComponent<engine::Text>()->SetText(std::to_string(i));
    };
    list->SetCount(50);
  }
  // The item each active row shows, by its place from the top.
  std::string ShownAt(int index) {
    engine::Node* row = list->RowOf(index);
    if (!row || !row->activeSelf()) return "";
    EXPECT_FLOAT_EQ(row->localPosition.y, -20 - 110.0f * index);
    return row->GetComponent<engine::Text>()->text();
  }
  void Drag(float dy, int steps = 4) {
    engine::PointerEventData e;
    list->OnBeginDrag(e);
    for (int i = 0; i < steps; ++i) {
      e.delta = {0, dy / steps};
      list->OnDrag(e);
      Frames(1);
    }
    list->OnEndDrag(e);
  }
  engine::RecyclingList* list = nullptr;
  int made = 0;
  int fills = 0;
};

TEST_F(RecyclingListTest, KeepsAScreenOfRowsAndRefillsThemAsTheListScrolls) {
  Frames(1);
  EXPECT_EQ(list->rowsMade(), 6);  // four in view, one above and one below
  EXPECT_EQ(ShownAt(0), "0");
  EXPECT_EQ(ShownAt(3), "3");
  EXPECT_EQ(list->content()->Size().y, 20 + 110 * 50 - 10 + 30);
  list->ScrollToItem(30);
  Frames(1);
  EXPECT_FLOAT_EQ(list->offset(), 20 + 110 * 30);
  EXPECT_EQ(ShownAt(0), "");
  EXPECT_EQ(ShownAt(30), "30");
  EXPECT_EQ(ShownAt(33), "33");
  EXPECT_EQ(made, 6) << "rows are reused, never made per item";
  // The end clamps: the last row stands at the bottom of the view.
  list->ScrollToItem(49);
  Frames(1);
  EXPECT_FLOAT_EQ(list->offset(), list->scrollRange());
  EXPECT_EQ(ShownAt(49), "49");
}

TEST_F(RecyclingListTest, AFlickSlidesOnAndSlowsDownWhileAFingerMovesItExactly) {
  Frames(1);
  Drag(200);
  const float released = list->offset();
  EXPECT_FLOAT_EQ(released, 200);
  Frames(30);
  const float slid = list->offset();
  EXPECT_GT(slid, released + 100) << "keeps sliding after the release";
  Frames(30);
  const float later = list->offset() - slid;
  EXPECT_LT(later, slid - released) << "and slows down";
  // A finger on the list stops the slide where it is.
  list->OnPointerDown(engine::PointerEventData{});
  const float stopped = list->offset();
  Frames(10);
  EXPECT_FLOAT_EQ(list->offset(), stopped);
  Drag(400);
  Frames(600);
  const float rest = list->offset();
  Frames(10);
  EXPECT_FLOAT_EQ(list->offset(), rest);
  // Dragged past the top it stops at the top.
  Drag(-100000);
  Frames(120);
  EXPECT_FLOAT_EQ(list->offset(), 0);
}

TEST_F(RecyclingListTest, RowsOutsideTheViewAreClippedAndNotHit) {
  Frames(1);
  bool clipped = false;
  engine::UITree::Walk(E(), [&](const engine::UITree::Visit& v) {
    if (v.node == list->RowOf(0)) clipped = v.hasClip && v.clip.max.y <= list->node()->WorldRect().max.y + 0.01f;
  });
  EXPECT_TRUE(clipped);
  // Fewer items than a screen: only as many rows as items, and a shrink hides the spare ones.
  list->SetCount(2);
  Frames(1);
  EXPECT_EQ(ShownAt(1), "1");
  EXPECT_EQ(list->RowOf(2), nullptr);
  EXPECT_FLOAT_EQ(list->offset(), 0);
}

}  // namespace
