// The line over the buy button that says when saving for the next mist beats buying.
#include <cmath>
#include <limits>

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "game/flow/hud/MistSavingHint.h"
#include "game/flow/mist/RebornController.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"

namespace game::test {
namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();

TEST(MistSavingHintRule, SavingBeatsBuyingOnlyWhenTheMistIsNearAndTheAnimalPutsItOff) {
  // Amounts as log10: coins, mist price, income a second, animal price, what the animal earns.
  const struct {
    const char* what;
    double coins, mist, income, buy, earns;
    std::optional<double> seconds;
  } cases[] = {
      {"mist 206 s away, the animal costs 100 s", std::log10(7943.0), 4, 1, 3, kNone, 205.7},
      {"mist 15 min away: too far to wait for", 3, 4, 1, 3, kNone, std::nullopt},
      {"the animal costs 2 s: small change", std::log10(7943.0), 4, 1, std::log10(20.0), kNone, std::nullopt},
      {"the animal earns back more than it puts off", std::log10(7943.0), 4, 1, 3, std::log10(5.0), std::nullopt},
      {"earns some back, still 60 s later", std::log10(7943.0), 4, 1, 3, std::log10(2.0), 205.7},
      {"the mist is paid for already", 4, 4, 1, 3, kNone, std::nullopt},
      {"no income", 3, 4, kNone, 3, kNone, std::nullopt},
      {"no coins yet, mist 100 s away", kNone, 3, 1, std::log10(500.0), kNone, 100.0},
      {"no next mist", 3, kNone, 1, 3, kNone, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto s = MistSavingHint::SavingSeconds(c.coins, c.mist, c.income, c.buy, c.earns);
    ASSERT_EQ(s.has_value(), c.seconds.has_value()) << c.what;
    if (s) {
      EXPECT_NEAR(*s, *c.seconds, 0.1) << c.what;
    }
  }
}

class MistSavingHintTest : public HudFixture {
 protected:
  engine::Node* Line() { return Find("MistSavingPill"); }
  std::string Text() { return Find("MistSavingText")->GetComponent<engine::Text>()->text(); }
};

TEST_F(MistSavingHintTest, TheLineShowsWhileSavingPaysAndGoesOnceTheMistIsPaidFor) {
  RebornController* mist = RebornController::Instance();
  ASSERT_NE(mist, nullptr);
  ASSERT_NE(Hud().buyButton.showBuildModel, nullptr);
  ASSERT_NE(Line(), nullptr);
  EXPECT_FALSE(Line()->activeSelf());
  // An income of a hundred times what the offered animal earns; the mist 200 s of it away, the
  // animal 100 s of it: buying would put the mist off by 98 s.
  const auto& row = GameTables::Get().buildConfigList[Hud().buyButton.showBuildModel->BuildLv - 1];
  const double p = CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", 0);
  const int u = CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0);
  ASSERT_GT(p, 0);
  BoostState::Get().buffIncome = 1;
  BoostState::Get().buffSpeed = 1;
  PlayerProgress::Get().incomeSec = BigNumber(100 * p, u);
  const double factor = 1 + DataManager::MistBonus();
  mist->_price = BigNumber(200 * 100 * p * factor, u);
  Hud().buyButton.showPriceBigNumber = BigNumber(100 * 100 * p * factor, u);
  Purse::Get().coins = BigNumber(0, 0);
  Wait(1);
  ASSERT_TRUE(Line()->activeSelf());
  EXPECT_EQ(Text(), "Save for the next mist: 4 min");

  // Paid for: the mist screen's own hint takes over.
  Purse::Get().coins = BigNumber(200 * 100 * p * factor, u);
  Wait(1);
  EXPECT_FALSE(Line()->activeSelf());

  // A cheap animal never waits.
  Purse::Get().coins = BigNumber(0, 0);
  Hud().buyButton.showPriceBigNumber = BigNumber(10 * p * factor, u);
  Wait(1);
  EXPECT_FALSE(Line()->activeSelf());
}

}  // namespace
}  // namespace game::test
