#include <string>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/state/DataManager.h"
#include "game/state/FlickerCounter.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
// A wallet is saved as its mantissa text plus the "Unit" entry, at the moment it changes.
void SaveWallet(const std::string& key, BigNumber& value) {
  value.BalanceUnits();
  ManagerUserInfo::SetDataByKey(key, BigNumber::MantissaToText(value.number));
  ManagerUserInfo::SetDataByKey(key + "Unit", static_cast<int>(value.units));
}

void Apply(BigNumber& wallet, const std::string& symbol, const BigNumber& amount) {
  if (symbol == "+") wallet.Add(amount);
  else wallet.Minus(amount);
}

void ShowCounter(engine::Text* text, BigNumber& value) {
  if (!text) return;
  if (auto* fc = text->GetComponent<FlickerCounter>()) fc->SetNumber(value);
  else text->SetText(value.ToString());
}
}  // namespace

void CanvasManager::UpdateCoin(const std::string& symbol, const BigNumber& amount) {
  Apply(DataManager::coins, symbol, amount);
  if (symbol == "+") {
    DataManager::incomeAll.Add(amount);
    SaveWallet("IncomeAll", DataManager::incomeAll);
  }
  DataManager::coins.BalanceUnits();
  ShowCounter(coinText, DataManager::coins);
  if (leftCoinText) leftCoinText->SetText(DataManager::coins.ToString());
  SaveWallet("Coins", DataManager::coins);
  if (RebornController* reborn = RebornController::Instance()) reborn->UpdateSubProgress();
}

void CanvasManager::UpdateDiamond(const std::string& symbol, const BigNumber& amount) {
  Apply(DataManager::diamond, symbol, amount);
  DataManager::diamond.BalanceUnits();
  ShowCounter(diamondText, DataManager::diamond);
  if (diamondTextAnimation) diamondTextAnimation->Play("TextScale");
  SaveWallet("Diamond", DataManager::diamond);
  ManagerUserInfo::SaveData();
}

void CanvasManager::UpdatePathCoin(const std::string& symbol, const BigNumber& amount) {
  Apply(DataManager::pathCoins, symbol, amount);
  DataManager::pathCoins.BalanceUnits();
  if (pathCoinText) pathCoinText->SetText(DataManager::pathCoins.ToString());
  SaveWallet("PathCoins", DataManager::pathCoins);
}

void CanvasManager::ShowDiamondAnimation() {
  if (diamondShowing_ || !diamondAnimation) return;
  diamondShowing_ = true;
  if (diamondImg) {
    if (auto* a = diamondImg->GetComponent<engine::Animator>()) a->SetBool("isDiamondEffect", true);
    if (engine::Node* fx = diamondImg->GetChild(0))
      if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) ps->Play();
  }
  diamondAnimation->SetActive(true);
  StartRoutine(HideDiamondAnimation());
}

engine::Routine CanvasManager::HideDiamondAnimation() {
  co_await engine::WaitSeconds{2.5f};
  if (diamondAnimation) diamondAnimation->SetActive(false);
  if (diamondImg)
    if (auto* a = diamondImg->GetComponent<engine::Animator>()) a->SetBool("isDiamondEffect", false);
  diamondShowing_ = false;
}

engine::Routine CanvasManager::GetDiamonDelay() {
  co_await engine::WaitSeconds{1.5f};
  ShowCounter(diamondText, DataManager::diamond);
}

}  // namespace game
