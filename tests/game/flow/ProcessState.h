#pragma once
#include "game/ads/InterstitialPacing.h"
#include "game/flow/CanvasManager.h"
#include "engine/ScreenEffects.h"
#include "game/flow/CarGameManager.h"
#include "game/state/GameFlags.h"
#include "game/state/OfflineEarnings.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"
#include "game/windows/ExchangeView.h"
#include "game/presentation/WindowFlags.h"
#include "platform/GameServices.h"
#include "platform/Haptics.h"
#include "../state/StateCaches.h"

// What a new process starts with in the main scene's flags, beside the state caches. Header-only
// so that bench/ can share it without GoogleTest.
namespace game::test {

// The process-wide flags of the main scene and the runtime fields InitXmlData does not load.
inline void ResetFlowFlags() {
  GameFlags::isSpeedUp = GameFlags::isIncomeUp = false;
  GameFlags::isBack = GameFlags::isAd = false;
  CarGameManager::lastOnlineTime = 0;
  CarGameManager::guideTimeWait = 60;
  GameFlags::GAMESTART = false;
  InterstitialPacing::openNum = 0;
  InterstitialPacing::needOpenNum = 5;
  GameFlags::_bIntoChallenge = false;
  WindowFlags::isUILayer = WindowFlags::isUIOpen = WindowFlags::isPopUp = false;
  WindowFlags::isOtherLayerOpen = false;
  ExchangeView::isSecondView = false;
  FlashBloom::GlowFactor = 10;
  FlashBloom::shakeTime = 0;
  FlashBloom::phoneShake = true;
  platform::Haptics::Reset();
  platform::GameServices::Reset();
  engine::ScreenEffects::twirl.reset();
  PlayerProgress::Get().roleNum = 0;
  PlayerProgress::Get().roleMaxNum = 1;
  PlayerProgress::Get().MaxBlocksOfLevel = -1;
  SessionCounters::Get().curOnLineTime = 0;
  SessionCounters::Get().offLineTimeSec = 0;
  SessionCounters::Get().offLineMultiple = 0;
  OfflineEarnings::awaySeconds = 0;
  SessionCounters::Get().isChallengeWin = false;
  SessionCounters::Get().ChallengeRewardRatio = 1;
  SessionCounters::Get().balloonShowInterval = 1800;
  PlayerProgress::Get().boxLevel.clear();
}

}  // namespace game::test
