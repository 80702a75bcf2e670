/*
 * Sells several hours of income for diamonds in one tap. OnEnable works out the payout, keeps it
 * in `income` and fills the labels; GetCoins later pays that stored value, so the player gets the
 * amount shown even if earnings have changed since. OnEnable therefore has to run before GetCoins.
 */
#include "game/windows/BoostsItemView.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/BoostState.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"

namespace game {

namespace {
// Moves thousands from the mantissa into the unit count: 2,500,000 with units 0 becomes 2.5 with
// units 2. Zero and values below 1000 pass unchanged.
BigNumber Normalised(double mantissa, int units) {
  while (mantissa >= 1000) {
    mantissa /= 1000;
    ++units;
  }
  return BigNumber(mantissa, units);
}
}  // namespace

// 50 per second over 24 hours with a multiplier of 1 gives 50 × 24 × 3.6 = 4320 one unit up, which
// Normalised turns into 4.32 two units up.
BigNumber BoostsItemView::IncomeOfHours(int hours) {
  // Hours × 3600 s: ×3.6 one thousands step up. The mist bonus and the speed boost stay out.
  return Normalised(
      PlayerProgress::Get().incomeSec.number * hours * 3.6 * static_cast<double>(BoostState::Get().buffIncome),
      PlayerProgress::Get().incomeSec.units + 1);
}

std::string BoostsItemView::Hours2Day() const {
  // Part days are dropped: 36 hours reads as 1 day. The singular ends at 48, exactly where the
  // division first gives 2.
  const int n = time > 23 ? time / 24 : time;
  const char* key = time > 23 ? (time < 48 ? "warp_day" : "warp_days") : (time < 2 ? "warp_hour" : "warp_hours");
  return StringExtensions::Format(LocalText(key), {std::to_string(n)});
}

void BoostsItemView::OnEnable() {
  const std::string label = Hours2Day();
  if (TitleText) TitleText->SetText(label + LocalText("TimeWerp"));
  income = IncomeOfHours(time);
  if (GetText) GetText->SetText(BigNumber(income).ToString());
  if (DiamondNeedText) DiamondNeedText->SetText(std::to_string(static_cast<long long>(diamond)));
  if (DescriptionTexts) DescriptionTexts->SetText(StringExtensions::Format(LocalText("BoostShopTip"), {label}));
}

void BoostsItemView::GetCoins() {
  const BigNumber price = Normalised(diamond, 0);
  MainHud* hud = MainHud::Instance();
  SoundManager* sound = SoundManager::Instance();
  // Looks at the mantissa alone and comes before the price check, so an offer worth nothing costs
  // nothing.
  if (income.number < 0.01) {
    if (sound) sound->SoundUIClick();
    if (hud) hud->ShowWarning(LocalText("NoProfit"));
    return;
  }
  if (!BigNumber(Purse::Get().diamond).IsBiggerThan(price)) {
    if (sound) sound->SoundUIClick();
    // The diamond store comes with the purchases; until then the player is told.
    if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
    else if (hud) hud->ShowWarning(LocalText("NoMoreDiamond"));
    return;
  }
  if (sound) sound->SoundPayCash();
  Wallet::Change(Currency::Coins, "+", income);
  Wallet::Change(Currency::Diamond, "-", price);
  // Payment is complete by here, so a missing HUD loses just the announcement.
  if (!hud) return;
  hud->ShowPrompt(0, BigNumber(income).ToString());
  const int icon = time < 24 ? 0 : time == 24 ? 1 : 2;
  const float width = time < 24 ? 180 : time == 24 ? 200 : 250;
  hud->ShowCongratulationViewWithIcon(TimeKeepers[icon], DescriptionTexts ? DescriptionTexts->text() : "", width, 200, false);
}

}  // namespace game
