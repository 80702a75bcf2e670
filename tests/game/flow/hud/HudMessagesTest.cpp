#include "HudFixture.h"
#include <cmath>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {
namespace {

using HudMessagesTest = HudFixture;

// An entry may stay active under a hidden banner, so both have to be active for it to count as
// shown.
bool EntryShown(CanvasManager& hud, int entry) {
  return hud.banner->activeSelf() && hud.banner->GetChild(0)->GetChild(entry)->activeSelf();
}

TEST_F(HudMessagesTest, SeveralBannerEntriesShowOneAfterAnotherTwoSecondsApart) {
  Hud().ShowBuffGetBanner({1, 2});
  EXPECT_TRUE(EntryShown(Hud(), 1));
  EXPECT_FALSE(EntryShown(Hud(), 2));
  Wait(1.5f);
  EXPECT_TRUE(EntryShown(Hud(), 1));
  // 1.5 + 0.6 = 2.1 s, just past the first entry's two seconds.
  Wait(0.6f);
  EXPECT_FALSE(EntryShown(Hud(), 1));
  EXPECT_TRUE(EntryShown(Hud(), 2));
  Wait(2.5f);
  EXPECT_FALSE(Hud().banner->activeSelf());  // the banner hides itself after its last entry
}

TEST_F(HudMessagesTest, AnEmptyBannerListShowsNothing) {
  Hud().ShowBuffGetBanner({});
  EXPECT_FALSE(Hud().banner->activeSelf());
}

TEST_F(HudMessagesTest, APromptFloatsForThreeSecondsAndUnknownTypesShowNothing) {
  const int before = Hud().start_tra->childCount();
  Hud().ShowPrompt(2, "5");
  Hud().ShowPrompt(-1, "5");
  EXPECT_EQ(Hud().start_tra->childCount(), before);
  Hud().ShowPrompt(1, "20");
  ASSERT_EQ(Hud().start_tra->childCount(), before + 1);
  engine::Node* copy = Hud().start_tra->GetChild(before);
  auto* text = copy->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "+20");
  Wait(2.9f);
  EXPECT_EQ(Hud().start_tra->childCount(), before + 1);
  Wait(0.2f);
  EXPECT_EQ(Hud().start_tra->childCount(), before);
}

// "+14.5K" once came to rest on the income counter ("19/s" read "+914.5K"), and a bubble's "+29" on
// the shop's title: a prompt ends under the counters, and under the title of a window showing.
TEST_F(HudMessagesTest, APromptEndsUnderTheCountersAndUnderTheTitleOfAWindowShowing) {
  const char* const counters[] = {"TopBar", "CoinPill", "incomeSecText", "DiamondPill", "PathCoinPill"};
  const struct {
    const char* window;
    bool opensAfter;  // as the dial's congratulation window opens right after its prize's prompt
  } cases[] = {{"", false}, {"store", false}, {"ExchangeView", false}, {"store", true}};
  for (const auto& [window, opensAfter] : cases) {
    SCOPED_TRACE(std::string(window) + (opensAfter ? " opened after" : ""));
    if (*window && !opensAfter) {
      ASSERT_TRUE(WindowRegistry::Instance()->Open(window));
    }
    Frames(1);
    const int before = Hud().start_tra->childCount();
    Hud().ShowPrompt(0, "14.5K");
    ASSERT_EQ(Hud().start_tra->childCount(), before + 1);
    engine::Node* copy = Hud().start_tra->GetChild(before);
    Wait(0.5f);
    if (*window && opensAfter) {
      ASSERT_TRUE(WindowRegistry::Instance()->Open(window));
    }
    Wait(2.4f);
    const engine::Rect r = copy->WorldRect();
    for (const char* name : counters) {
      engine::Node* c = Find(name);
      ASSERT_NE(c, nullptr) << name;
      EXPECT_FALSE(r.Overlaps(c->WorldRect())) << "the prompt ends on " << name;
    }
    if (*window) {
      engine::Node* bar = Find(window)->FindDeep("TitleBar");
      ASSERT_NE(bar, nullptr);
      EXPECT_FALSE(r.Overlaps(bar->WorldRect())) << "the prompt ends on the window's title";
    }
    EXPECT_GT(r.min.y, -100.0f) << "it still floats up high, over the planet";
    Wait(0.2f);
    CloseAllWindows();
    Frames(1);
  }
}

// A runner at the top of the planet puts its gain under the counters, not on them.
TEST_F(HudMessagesTest, ARunnersGainStaysUnderTheCounters) {
  engine::Node* counter = Find("incomeSecText");
  ASSERT_NE(counter, nullptr);
  const float target = counter->WorldRect().Center().y;
  // A point by the planet that shows at the middle of the screen, on the income counter's height.
  engine::Node* runner = Hud().EffectLayer->AddUIChild("FakeRunner");
  glm::vec3 world{-55, 20, -42};
  auto ui = [&] { return MainHud::TransformWorldToUIPosition(world); };
  // Newton steps on the screen's x and y, each through one world axis.
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 at = ui();
    glm::vec3 w = world;
    w.x += 1;
    const float dx = MainHud::TransformWorldToUIPosition(w).x - at.x;
    w = world;
    w.y += 1;
    const float dy = MainHud::TransformWorldToUIPosition(w).y - at.y;
    if (std::abs(dx) > 1e-3f) world.x -= at.x / dx;
    if (std::abs(dy) > 1e-3f) world.y -= (at.y - target) / dy;
  }
  ASSERT_NEAR(ui().x, 0, 3);
  ASSERT_NEAR(ui().y, target, 3);
  runner->SetWorldPosition(world);
  EffectsPool::Instance()->CreateCoinEffect("+14.5K", runner);
  engine::Node* gain = nullptr;
  std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
    for (const auto& c : n->children()) {
      if (c->activeSelf() && c->name() == "FloatGain") gain = c.get();
      walk(c.get());
    }
  };
  walk(Hud().EffectLayer);
  ASSERT_NE(gain, nullptr);
  for (const char* name : {"CoinPill", "incomeSecText", "TopBar"})
    EXPECT_FALSE(gain->WorldRect().Overlaps(Find(name)->WorldRect())) << "the gain stands on " << name;
}

TEST_F(HudMessagesTest, ALaterWarningKeepsItsFullTwoSeconds) {
  Hud().ShowWarning("first");
  Wait(1.5f);
  Hud().ShowWarning("second");
  // 2.5 s after the first warning but only 1.0 s after the second, so the first one's timer must
  // not hide the newer text.
  Wait(1.0f);
  ASSERT_TRUE(Hud().Warning->activeSelf());
  EXPECT_EQ(Hud().Warning->GetChild(0)->GetComponent<engine::Text>()->text(), "second");
  Wait(1.1f);
  EXPECT_FALSE(Hud().Warning->activeSelf());
}

}  // namespace
}  // namespace game::test
