#include "game/challenges/ChallengeRewards.h"

#include <algorithm>
#include <cmath>

#include "engine/PreferenceStore.h"
#include "game/presentation/MainHud.h"
#include "game/state/SessionCounters.h"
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
  // The saved diamonds are the win itself, committed with it: a game killed before the main
  // scene came back still pays them once, at the next start, with the ratio saved beside them.
  const float won = engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", 0);
  const int ratio = SessionCounters::Get().isChallengeWin ? SessionCounters::Get().ChallengeRewardRatio
                                                : engine::PlayerPrefs::GetInt("ChickenRewardRatio", 1);
  SessionCounters::Get().isChallengeWin = false;
  SessionCounters::Get().ChallengeRewardRatio = 1;
  if (!std::isfinite(won) || won <= 0) return;
  // Cleared first: the wallet's save commits both in the same transaction.
  engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", 0);
  engine::PlayerPrefs::SetInt("ChickenRewardRatio", 1);
  Wallet::Change(Currency::Diamond, "+", BigNumber(static_cast<double>(won) * std::clamp(ratio, 1, kMostChickenRatio), 0));
  if (MainHud* hud = MainHud::Instance()) hud->ShowDiamondAnimation();
}

}  // namespace game
