/*
 * Changes the stored base income per second, shows it and saves it. Both update methods share the
 * same change and save steps and differ in the text: one shows the base with the multipliers, the
 * other the bare base. The multipliers go into the text only, not into the stored value.
 */
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/state/IncomeFactor.h"
#include "game/state/BoostState.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"

namespace game {

namespace {

void SaveIncomeSec() {
  // The number and its unit go under two keys and belong together: either one alone gives a wrong
  // amount.
  ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(PlayerProgress::Get().incomeSec.number));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", static_cast<int>(PlayerProgress::Get().incomeSec.units));
}

void ApplyChange(const std::string& symbol, const BigNumber& amount) {
  // Any symbol other than "+" subtracts, an empty one too.
  if (symbol == "+")
    PlayerProgress::Get().incomeSec.Add(amount);
  else
    PlayerProgress::Get().incomeSec.Minus(amount);
}

}  // namespace

void CanvasManager::UpdateIncomeSec(const std::string& symbol, const BigNumber& amount) {
  ApplyChange(symbol, amount);
  // What the runners make with every multiplier, as the controller shows it each frame.
  const float factor = IncomeFactor::Now();
  // Only the number is multiplied and the unit is passed on unchanged: 3 with factor 2 and
  // buffSpeed 2 gives 12 of the same unit.
  BigNumber shown(PlayerProgress::Get().incomeSec.number * static_cast<double>(factor) * BoostState::Get().buffSpeed,
                  PlayerProgress::Get().incomeSec.units);
  UpdateIncomeSecText(shown.ToString());
  SaveIncomeSec();
}

void CanvasManager::UpdateOther(const std::string& symbol, const BigNumber& amount) {
  ApplyChange(symbol, amount);
  BigNumber shown(PlayerProgress::Get().incomeSec.number, PlayerProgress::Get().incomeSec.units);
  UpdateIncomeSecText(shown.ToString());
  SaveIncomeSec();
}

void CanvasManager::ClearIncomeSec() {
  PlayerProgress::Get().incomeSec.number = 0;
  PlayerProgress::Get().incomeSec.units = 0;
  SaveIncomeSec();
}

void CanvasManager::UpdateIncomeSecText(const std::string& text) {
  if (incomeSecText) incomeSecText->SetText(text + LocalText("PerSecond"));
}

}  // namespace game
