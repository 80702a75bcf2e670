#pragma once
#include "engine/CanvasSize.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "game/flow/membership/GoldVip.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/Localization.h"
#include "game/presentation/effects/GlobalEffectsData.h"
#include "game/windows/CarDiamondStoreView.h"
#include "platform/AdNetwork.h"
#include "platform/PurchaseStore.h"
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
}

}  // namespace game::test
