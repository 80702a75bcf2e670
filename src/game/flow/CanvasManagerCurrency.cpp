/*
 * Passes coin, diamond and path-coin changes to the wallet and redraws the counters from the
 * purse. The three change methods touch no text themselves; OnWalletChanged draws, with one case
 * for each currency, and takes the balance from the purse because its argument only says which
 * currency to show. The diamond effect runs apart from this, with diamondShowing_ set from its
 * start until its hiding routine ends.
 */
#include <string>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/state/FlickerCounter.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"

namespace game {

namespace {
void ShowCounter(engine::Text* text, BigNumber& value) {
  if (!text) return;
  if (auto* fc = text->GetComponent<FlickerCounter>()) fc->SetNumber(value);
  else text->SetText(value.ToString());
}
}  // namespace

void CanvasManager::UpdateCoin(const std::string& symbol, const BigNumber& amount) {
  Wallet::Change(Currency::Coins, symbol, amount);
}

void CanvasManager::UpdateDiamond(const std::string& symbol, const BigNumber& amount) {
  Wallet::Change(Currency::Diamond, symbol, amount);
}

void CanvasManager::UpdatePathCoin(const std::string& symbol, const BigNumber& amount) {
  Wallet::Change(Currency::PathCoins, symbol, amount);
}

void CanvasManager::OnWalletChanged(Currency currency) {
  switch (currency) {
    case Currency::Coins:
      ShowCounter(coinText, Purse::Get().coins);
      if (leftCoinText) leftCoinText->SetText(Purse::Get().coins.ToString());
      break;
    case Currency::Diamond:
      ShowCounter(diamondText, Purse::Get().diamond);
      if (diamondTextAnimation) diamondTextAnimation->Play("TextScale");
      break;
    case Currency::PathCoins:
      if (pathCoinText) pathCoinText->SetText(Purse::Get().pathCoins.ToString());
      break;
  }
}

void CanvasManager::ShowDiamondAnimation() {
  // A call while the effect is up is dropped, so it neither restarts the effect nor lengthens its
  // 2.5 seconds.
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
  // Cleared even when the nodes are gone: left set, it would make each later ShowDiamondAnimation
  // return at once.
  diamondShowing_ = false;
}

engine::Routine CanvasManager::GetDiamondDelay() {
  co_await engine::WaitSeconds{1.5f};
  // The purse is read after the wait, so changes made during the 1.5 seconds are in the number
  // shown.
  ShowCounter(diamondText, Purse::Get().diamond);
}

}  // namespace game
