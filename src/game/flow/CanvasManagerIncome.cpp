/*
 * Keeps the runners' income per second: each change goes into DataManager::incomeSec, then to the
 * HUD text and the saved data. The stored value is the base income; multipliers enter only the
 * displayed copy in UpdateIncomeSec.
 */
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {

// Mantissa and unit are saved under separate keys and only make sense together.
void SaveIncomeSec() {
  ManagerUserInfo::SetDataByKey("IncomeSecond", BigNumber::MantissaToText(DataManager::incomeSec.number));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", static_cast<int>(DataManager::incomeSec.units));
}

// Any symbol other than "+" subtracts.
void ApplyChange(const std::string& symbol, const BigNumber& amount) {
  if (symbol == "+")
    DataManager::incomeSec.Add(amount);
  else
    DataManager::incomeSec.Minus(amount);
}

}  // namespace

void CanvasManager::UpdateIncomeSec(const std::string& symbol, const BigNumber& amount) {
  ApplyChange(symbol, amount);
  // What the runners make with every multiplier, as the controller shows it each frame.
  const float factor = DataManager::buffIncome + DataManager::MistBonus();
  // A base of 100 with buffIncome 1, a mist bonus of 0.5 and buffSpeed 2 shows 300, while 100 is
  // what gets saved.
  BigNumber shown(DataManager::incomeSec.number * static_cast<double>(factor) * DataManager::buffSpeed,
                  DataManager::incomeSec.units);
  UpdateIncomeSecText(shown.ToString());
  SaveIncomeSec();
}

// Differs from UpdateIncomeSec only in the text, which shows the base income without multipliers.
void CanvasManager::UpdateOther(const std::string& symbol, const BigNumber& amount) {
  ApplyChange(symbol, amount);
  BigNumber shown(DataManager::incomeSec.number, DataManager::incomeSec.units);
  UpdateIncomeSecText(shown.ToString());
  SaveIncomeSec();
}

// Resets and saves the value but leaves the text on screen until the next text update.
void CanvasManager::ClearIncomeSec() {
  DataManager::incomeSec.number = 0;
  DataManager::incomeSec.units = 0;
  SaveIncomeSec();
}

void CanvasManager::UpdateIncomeSecText(const std::string& text) {
  if (incomeSecText) incomeSecText->SetText(text + LocalText("PerSecond"));
}

}  // namespace game
