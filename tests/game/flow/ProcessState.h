#pragma once
#include "game/flow/CanvasManager.h"
#include "engine/ScreenEffects.h"
#include "game/flow/CarGameManager.h"
#include "game/state/OfflineEarnings.h"
#include "game/presentation/effects/FlashBloom.h"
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
  CarGameManager::isSpeedUp = CarGameManager::isIncomeUp = false;
  GameFlags::isBack = CarGameManager::isAd = false;
  CarGameManager::lastOnlineTime = 0;
  CarGameManager::guideTimeWait = 60;
  CarGameManager::GAMESTART = false;
  CarGameManager::openNum = 0;
  CarGameManager::needOpenNum = 5;
  GameFlags::_bIntoChallenge = false;
  CanvasManager::isUILayer = CanvasManager::isUIOpen = CanvasManager::isPopUp = false;
  WindowFlags::isOtherLayerOpen = false;
  ExchangeView::isSecondView = false;
  FlashBloom::GlowFactor = 10;
  FlashBloom::shakeTime = 0;
  FlashBloom::phoneShake = true;
  platform::Haptics::Reset();
  platform::GameServices::Reset();
  engine::ScreenEffects::twirl.reset();
  using D = DataManager;
  D::roleNum = 0;
  D::roleMaxNum = 1;
  D::MaxBlocksOfLevel = -1;
  D::curOnLineTime = 0;
  D::offLineTimeSec = 0;
  D::offLineMultiple = 0;
  OfflineEarnings::awaySeconds = 0;
  D::isChallengeWin = false;
  D::ChallengeRewardRatio = 1;
  D::balloonShowInterval = 1800;
  D::boxLevel.clear();
}

}  // namespace game::test
