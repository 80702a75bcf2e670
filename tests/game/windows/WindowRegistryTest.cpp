/*
 * Drives the window registry inside the HUD scene and checks how opening, closing and queueing by
 * name change which window is on top. The same calls are followed in the shared WindowFlags and in
 * the HUD's pop-up countdown. Queued windows need frames to run before they show, so the queue
 * test alternates registry calls with Frames.
 */
#include "game/windows/WindowRegistry.h"

#include "../flow/hud/HudFixture.h"
#include "game/presentation/WindowFlags.h"

namespace game::test {
namespace {

class WindowRegistryTest : public HudFixture {
 protected:
  WindowRegistry& Windows() { return *WindowRegistry::Instance(); }
};

TEST_F(WindowRegistryTest, EveryCataloguedWindowIsBuiltHiddenAndTagged) {
  ASSERT_NE(WindowRegistry::Instance(), nullptr);
  for (const WindowEntry& e : WindowRegistry::Catalog()) {
    engine::Node* win = Windows().Find(e.name);
    ASSERT_NE(win, nullptr) << e.name;
    EXPECT_EQ(win->tag, "Window") << e.name;
    EXPECT_FALSE(win->activeSelf()) << e.name;
  }
  EXPECT_EQ(Windows().Find("NoSuchWindow"), nullptr);
  EXPECT_FALSE(Windows().Open("NoSuchWindow"));
}

TEST_F(WindowRegistryTest, TheTopWindowIsTheOneOpenedLast) {
  EXPECT_EQ(Windows().Top(), "");
  ASSERT_TRUE(Windows().Open("DialView"));
  ASSERT_TRUE(Windows().Open("congratulationView"));
  EXPECT_EQ(Windows().Top(), "congratulationView");
  Windows().Close("congratulationView");
  EXPECT_EQ(Windows().Top(), "DialView");
  EXPECT_TRUE(WindowFlags::isUIOpen);
  Windows().Close("DialView");
  EXPECT_EQ(Windows().Top(), "");
  EXPECT_FALSE(WindowFlags::isUIOpen || WindowFlags::isUILayer);
}

TEST_F(WindowRegistryTest, AQueuedWindowWaitsUntilTheOpenOneCloses) {
  CloseAllWindows();
  Frames(1);
  Windows().Open("SpeedUpWindow");
  Windows().Queue("BubbleView");
  Windows().Queue("BubbleView");  // once is enough
  EXPECT_EQ(Windows().queued(), 1u);
  // Three frames give the queue repeated chances to show BubbleView, so a queue that ignored the
  // open window would be caught here.
  Frames(3);
  EXPECT_FALSE(IsOpen("BubbleView"));
  Windows().Close("SpeedUpWindow");
  Frames(1);
  EXPECT_TRUE(IsOpen("BubbleView"));
  EXPECT_EQ(Windows().Top(), "BubbleView");
  EXPECT_EQ(Windows().queued(), 0u);
}

TEST_F(WindowRegistryTest, ClosingAPopUpWindowRestartsThePopUpCountdown) {
  Windows().Open("SpeedUpWindow");
  // No frame runs between this and the check, so only Close can have put the full interval back.
  Hud().popUps._autoShowPageCountdown = 5;
  Windows().Close("SpeedUpWindow");
  EXPECT_FLOAT_EQ(Hud().popUps._autoShowPageCountdown, Hud().popUps.AutoShowPageInterval);
}

}  // namespace
}  // namespace game::test
