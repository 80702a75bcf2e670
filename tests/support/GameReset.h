#pragma once
#include "engine/CanvasSize.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/KestroAdsScript.h"
#include "game/flow/membership/GoldVip.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/Localization.h"
#include "game/presentation/effects/GlobalEffectsData.h"
#include "game/tracking/AsyncImageDownload.h"
#include "game/tracking/ServiceSettings.h"
#include "game/windows/CarDiamondStoreView.h"
#include "game/windows/RateGameManager.h"
#include "platform/AdNetwork.h"
#include "platform/PurchaseStore.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/StoreReview.h"
#include "platform/Tracking.h"
#include "../game/flow/ProcessState.h"
#include "../game/state/StateCaches.h"

// The whole game as a new process starts it: the engine, the state caches, the main scene's
// flags, the text tables and the stand-ins of the outside services. Header-only so that bench/
// can share it without GoogleTest.
namespace game::test {

inline void ResetWholeGame() {
  engine::Engine& e = engine::Engine::Instance();
  e.Reset();
  e.SetBackend(nullptr);
  e.SetAudio(nullptr);
  engine::Clock::UseSystem();
  engine::SetCanvasHeight(engine::kCanvasHeight);
  engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
  engine::SetLogToStderr(true);
  engine::PlayerPrefs::Store().Close();
  // With every component gone, what still listens to the ad events was left by a run's
  // listen-once handler whose ad never ended.
  for (AdEvent* ev : {&AdsManagerScript::InterstitialAdCompleted, &AdsManagerScript::RewardedAdSkipped,
                      &AdsManagerScript::RewardedAdCompleted, &KestroAdsScript::InterstitialAdCompleted,
                      &KestroAdsScript::RewardedAdSkipped, &KestroAdsScript::RewardedAdCompleted})
    ev->Reset();

  ResetStateCaches();
  ResetFlowFlags();

  DeviceLanguage::SetOverride("");
  XMLFileMgr::SystemLanguage = nullptr;  // as an unconnected run
  Localization::Reset();
  GlobalEffectsData::ResetCache();
  GlobalEffectsData::IsDialogEnable = true;
  GoldVip::NewRun();
  CarDiamondStoreView::isSecondView = false;

  platform::AdNetwork::Instance().Reset();
  platform::AdNetwork::Placements().Reset();
  platform::AdNetwork::cardCompletes = true;
  platform::PurchaseStore::Instance().Reset();
  platform::Tracking::Instance().Clear();
  platform::Tracking::Instance().SetFile({});
  platform::Tracking::Instance().SetSending(true);
  platform::Notifications::Instance().Open({});
  platform::StoreReview::Instance().Open({});
  platform::Http::Instance().Reset();
  AsyncImageDownload::Reset();
  ServiceSettings::SetServiceUrlOverride("");
  ServiceSettings::Reload();
  RateGameManager::answer.clear();
}

}  // namespace game::test
