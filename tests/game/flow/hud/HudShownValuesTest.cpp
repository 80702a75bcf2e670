/*
 * Checks that HUD texts stay sensible when the values behind them are out of range. Each test
 * writes straight into the shared player or boost state, refreshes the HUD by a call or by frames,
 * and reads the text back from the scene by node name.
 */
#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/Localization.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"

namespace game::test {
namespace {

class HudShownValuesTest : public HudFixture {
 protected:
  // A missing node or text gives "(none)", so the comparison fails with a readable message instead
  // of a null access.
  std::string Shown(const std::string& node) {
    engine::Node* n = MainScene().Find(node);
    auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(none)";
  }
};

TEST_F(HudShownValuesTest, ALevelOutsideTheTableShowsTheTitleOfTheNearestEnd) {
  const std::string first = Localization::GetTextValue("level_title1");
  const std::string last = Localization::GetTextValue("level_title" + std::to_string(ManagerUserInfo::MaxLevel));
  // Were the key itself returned, the loop would compare keys and not titles.
  ASSERT_NE(first, "level_title1");
  for (const auto& [lv, title] : {std::pair{0, first}, {-7, first}, {1, first}, {100000, last}}) {
    PlayerProgress::Get().lv = lv;
    Hud().UpdatePlayerTitle();
    EXPECT_EQ(Shown("playerNameText"), title) << "level " << lv;
  }
}

TEST_F(HudShownValuesTest, BoostClocksOfHugeOrBrokenTimesStayOnTheClockFace) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{99.4f, "00:01:39"}, {1e9f, "99:59:59"}, {1e38f, "99:59:59"}};
  // 99.4 s drop the fraction and read 1 min 39 s; 1e9 s are over 277,000 hours and stop at
  // 99:59:59.
  for (const auto& c : cases) {
    BoostState::Get().buffIncomeTime = c.seconds;
    BoostState::Get().buffSpeedTime = c.seconds;
    GameFlags::isSpeedUp = true;
    Frames(2);
    EXPECT_EQ(Shown("bufftimetext"), c.text) << c.seconds;
    EXPECT_EQ(Shown("speedTimeText"), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace game::test
