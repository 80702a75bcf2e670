/*
 * Works out twice a second whether saving for the next mist beats buying the offered animal, and
 * shows or hides the hint line to match. Update collects the coins, prices and earnings and turns
 * them into log10, so that very large amounts fit in plain doubles. SavingSeconds weighs them and
 * returns the time left or nothing, and that result decides both the text and the visibility of
 * the first child.
 */
#include "game/flow/hud/MistSavingHint.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/IncomeFactor.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"

namespace game {

namespace {

// Reads the amount as number times 1000 to the power of units: 2.5 with units 2 gives 0.4 + 6 =
// 6.4, which is 2.5 million. Zero, negative and NaN amounts give minus infinity, which
// SavingSeconds treats as having none.
double Log10(const BigNumber& n) {
  if (!(n.number > 0)) return -std::numeric_limits<double>::infinity();
  return std::log10(n.number) + 3.0 * n.units;
}

// "4 min", "40 s" in the language's own units.
std::string Minutes(double seconds) {
  // Rounds up at both steps: 200 s gives (200 + 59) / 60 = 4 minutes, and 59.2 s becomes 60 and so
  // 1 minute.
  const long long t = static_cast<long long>(std::ceil(seconds));
  if (t >= 60) return std::to_string((t + 59) / 60) + " " + LocalText("time_min");
  return std::to_string(t) + " " + LocalText("time_second");
}

}  // namespace

// Example in plain amounts: 50,000 coins, a mist at 100,000, income 100 a second, an animal at
// 10,000 earning 10 a second. The missing 50,000 takes 500 s, within the 600 allowed. The animal
// costs 100 s of income and earns back 50 s, so the delay of 50 s reaches the 30 s limit and 500
// is returned.
std::optional<double> MistSavingHint::SavingSeconds(double coins, double mistPrice, double income, double buyPrice,
                                                    double buyEarns) {
  if (!std::isfinite(mistPrice) || !std::isfinite(income) || !std::isfinite(buyPrice)) return std::nullopt;
  // Already paid for: the mist screen says so itself.
  if (std::isfinite(coins) && coins >= mistPrice) return std::nullopt;
  const double missing = std::pow(10.0, mistPrice) - (std::isfinite(coins) ? std::pow(10.0, coins) : 0.0);
  const double seconds = missing / std::pow(10.0, income);
  // The negated comparison also turns away NaN, which arises when the powers overflow to infinity.
  if (!(seconds <= kWithinSeconds)) return std::nullopt;
  // Buying puts the mist off by its price in income, less what the animal earns until then.
  const double earns = std::isfinite(buyEarns) ? std::pow(10.0, buyEarns - income) * seconds : 0.0;
  const double delay = std::pow(10.0, buyPrice - income) - earns;
  if (delay < kDelaySeconds) return std::nullopt;
  return seconds;
}

void MistSavingHint::Update() {
  elapsed_ += engine::Time::deltaTime;
  if (elapsed_ < 0.5f) return;
  elapsed_ = 0;
  engine::Node* line = node()->GetChild(0);
  if (!line) return;
  std::optional<double> seconds;
  CanvasManager* hud = CanvasManager::Instance();
  RebornController* mist = RebornController::Instance();
  // Without a mist price, or while the buy button offers no animal or is in its ad state, seconds
  // stays empty and the line is hidden.
  if (hud && mist && mist->_price && hud->buyButton.showBuildModel && !hud->buyButton.isShowBuildAd) {
    const double factor = static_cast<double>(IncomeFactor::Now()) * BoostState::Get().buffSpeed;
    // Multiplying by the factor becomes adding its log. The same scale goes on the income and on
    // the animal's earnings, so both are measured under the same boosts.
    const double scale = factor > 0 ? std::log10(factor) : -std::numeric_limits<double>::infinity();
    double earns = -std::numeric_limits<double>::infinity();
    const int lv = hud->buyButton.showBuildModel->BuildLv;
    // Levels count from 1 and the list from 0. A level outside the table leaves the earnings at
    // minus infinity, so the animal counts as earning nothing.
    if (lv >= 1 && lv <= static_cast<int>(GameTables::Get().buildConfigList.size())) {
      const auto& row = GameTables::Get().buildConfigList[lv - 1];
      earns = Log10(BigNumber(CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", 0),
                              CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0))) + scale;
    }
    seconds =
        SavingSeconds(Log10(Purse::Get().coins), Log10(*mist->_price), Log10(PlayerProgress::Get().incomeSec) + scale,
                      Log10(hud->buyButton.showPriceBigNumber), earns);
  }
  if (seconds && text) text->SetText(StringExtensions::Format(LocalText("mist_saving_hint"), {Minutes(*seconds)}));
  if (line->activeSelf() != seconds.has_value()) line->SetActive(seconds.has_value());
}

}  // namespace game
