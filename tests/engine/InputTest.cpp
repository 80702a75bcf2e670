/*
 * Queues pointer events, steps the engine and checks which node hears them and in what order.
 * Pointer components write the node's name and the event into the fixture's log, on boxes that the
 * helpers place under one or more canvases. Sending one event steps one frame, so its effects are
 * in the log before the next line runs.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using ::testing::ElementsAre;
using K = engine::Input::Kind;

namespace {
struct Pointer : engine::Component,
                 engine::IPointerDownHandler,
                 engine::IPointerUpHandler,
                 engine::IPointerClickHandler,
                 engine::IBeginDragHandler,
                 engine::IDragHandler,
                 engine::IEndDragHandler {
  // Borrowed from the fixture and without a default: Box sets it right after adding the component,
  // before an event can arrive.
  std::vector<std::string>* log;
  void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(const engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const engine::PointerEventData&) override { Note("end"); }
  void Note(const char* what) { log->push_back(node()->name() + ":" + what); }
};

class InputTest : public EngineTest {
 protected:
  engine::Node* Box(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    engine::Node* n = parent->AddUIChild(name);
    n->localPosition = {pos, 0};
    n->rect.sizeDelta = size;
    n->AddComponent<engine::Image>();
    n->AddComponent<Pointer>()->log = &log;
    return n;
  }
  engine::Node* Canvas(int order) {
    engine::Node* c = S().AddRoot("canvas" + std::to_string(order), true);
    // Anchors in opposite corners with no extra size stretch the root over the whole area, so the
    // boxes are not limited by it.
    c->rect.anchorMin = {0, 0};
    c->rect.anchorMax = {1, 1};
    c->rect.sizeDelta = {0, 0};
    c->AddComponent<engine::Canvas>()->sortingOrder = order;
    return c;
  }
  void Send(K k, glm::vec2 p) {
    E().input().Queue(k, p);
    Frames(1);
  }
};
}  // namespace

TEST_F(InputTest, ClickGoesToTheTopmostTarget) {
  engine::Node* low = Canvas(0);
  engine::Node* high = Canvas(5);
  Box(high, "top", {0, 0}, {100, 100});
  // Added last, yet it must not win where the two overlap: the sorting order of the canvases
  // decides, 5 over 0.
  Box(low, "under", {0, 0}, {300, 300});
  Send(K::Down, {10, 10});
  Send(K::Up, {10, 10});
  EXPECT_THAT(log, ElementsAre("top:down", "top:up", "top:click"));
  log.clear();
  // At x = 120 the point is past the 100-wide box but still within the 300-wide one, so the lower
  // canvas gets the press.
  Send(K::Down, {120, 0});
  Send(K::Up, {120, 0});
  EXPECT_THAT(log, ElementsAre("under:down", "under:up", "under:click"));
}

TEST_F(InputTest, DragEventsGoToThePressedNodeWherEverThePointerIs) {
  engine::Node* c = Canvas(0);
  Box(c, "a", {-200, 0}, {100, 100});
  Box(c, "b", {200, 0}, {100, 100});
  Send(K::Down, {-200, 0});
  Send(K::Move, {-100, 0});
  Send(K::Move, {200, 0});
  Send(K::Up, {200, 0});
  // The first move of 100 passes the threshold and gives both begin and drag. The second ends over
  // b, which hears nothing. A release after a drag gives up and then end, but no click.
  EXPECT_THAT(log, ElementsAre("a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:end"));
}

TEST_F(InputTest, SmallMoveStaysAClickAndReleasingElsewhereIsNot) {
  engine::Node* c = Canvas(0);
  Box(c, "a", {0, 0}, {100, 100});
  Send(K::Down, {0, 0});
  // The pointer is now 5 from the press (4 across, 3 up), which is below the default threshold.
  Send(K::Move, {4, 3});
  Send(K::Up, {4, 3});
  EXPECT_THAT(log, ElementsAre("a:down", "a:up", "a:click"));
  log.clear();
  E().input().dragThreshold = 1000;  // no drag: released outside the button
  Send(K::Down, {0, 0});
  Send(K::Up, {300, 300});
  // The pressed node hears the release even though it happens elsewhere; only the click is
  // withheld.
  EXPECT_THAT(log, ElementsAre("a:down", "a:up"));
}

TEST_F(InputTest, APressAndReleaseInOneFrameStillCountsAsAPress) {
  auto& in = E().input();
  in.Queue(K::Down, {0, 0});
  in.Queue(K::Up, {0, 0});
  Frames(1);
  // The press has to be remembered for the frame, as the pointer is already up again when the step
  // returns. The next step clears it.
  EXPECT_TRUE(in.pressedThisFrame());
  EXPECT_FALSE(in.pointerDown());
  Frames(1);
  EXPECT_FALSE(in.pressedThisFrame());
}

TEST_F(InputTest, HiddenOrNonBlockingNodesAreNotHit) {
  engine::Node* c = Canvas(0);
  engine::Node* a = Box(c, "a", {0, 0}, {100, 100});
  // Added after a on the same spot, so it would take the hit if its group did not let pointers
  // through.
  engine::Node* cover = Box(c, "cover", {0, 0}, {100, 100});
  cover->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(engine::Input::HitTest(E(), {0, 0}), a);
  a->SetActive(false);
  EXPECT_EQ(engine::Input::HitTest(E(), {0, 0}), nullptr);
  EXPECT_EQ(engine::Input::HitTest(E(), {500, 500}), nullptr);
}

TEST_F(InputTest, ButtonClicksOnlyWhenInteractable) {
  engine::Node* c = Canvas(0);
  engine::Node* b = c->AddUIChild("btn");
  b->AddComponent<engine::Image>();
  auto* button = b->AddComponent<engine::Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  Send(K::Down, {0, 0});
  // The button shrinks while it is held and returns to full size on release.
  EXPECT_LT(b->localScale.x, 1.0f);
  Send(K::Up, {0, 0});
  EXPECT_FLOAT_EQ(b->localScale.x, 1.0f);
  button->interactable = false;
  Send(K::Down, {0, 0});
  Send(K::Up, {0, 0});
  // The one click is from the first press; the second pair of events came after interactable was
  // cleared.
  EXPECT_EQ(clicks, 1);
}
