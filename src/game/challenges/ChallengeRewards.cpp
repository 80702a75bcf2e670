/*
 * Moves rewards parked in the preference store into the wallet. Both payers read the stored
 * amount, credit it through Wallet::Change and then zero what they read, so a repeated call finds
 * nothing left to pay.
 */
#include "game/challenges/ChallengeRewards.h"

#include "engine/PreferenceStore.h"
#include "game/presentation/MainHud.h"
#include "game/state/DataManager.h"
#include "game/state/Wallet.h"

namespace game {

void ChallengeRewards::PayCaptureCoins() {
  const float coin = engine::PlayerPrefs::GetFloat("key_captureCoin", 0);
  // The negated comparison turns away NaN as well as zero and negative amounts.
  if (!(coin > 0)) return;
  Wallet::Change(Currency::Coins, "+", BigNumber(coin, engine::PlayerPrefs::GetInt("key_captureUnit", 0)));
  engine::PlayerPrefs::SetFloat("key_captureCoin", 0);
  engine::PlayerPrefs::SetInt("key_captureUnit", 0);
}

void ChallengeRewards::PayChickenWinnings() {
  const float won = engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", 0);
  // Without a win the function leaves before the reset, so the stored amount stays where it is.
  if (!DataManager::isChallengeWin || won <= 0) return;
  Wallet::Change(Currency::Diamond, "+", BigNumber(static_cast<double>(won) * DataManager::ChallengeRewardRatio, 0));
  if (MainHud* hud = MainHud::Instance()) hud->ShowDiamondAnimation();
  DataManager::isChallengeWin = false;
  // Back to 1 so that this ratio does not multiply the next win.
  DataManager::ChallengeRewardRatio = 1;
  engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", 0);
}

}  // namespace game
