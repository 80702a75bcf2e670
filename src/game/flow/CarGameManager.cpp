#include "game/flow/CarGameManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/ads/AdsManagerScript.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/ChallengeLauncher.h"
#include "game/flow/MainSceneSignals.h"
#include "game/flow/levels/LevelUpView.h"
#include "game/flow/membership/GoldVip.h"
#include "game/flow/membership/PurchaseHandler.h"
#include "game/guide/TutorialController.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/OfflineEarnings.h"
#include "game/state/SessionCounters.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/tracking/EventConst.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
CarGameManager* gInstance = nullptr;
}

CarGameManager* CarGameManager::Instance() { return gInstance; }

void CarGameManager::Awake() {
  AppsflyerMgr::TrackEvent(EventConst::MAINSCENE);
  gInstance = this;
  BecomeCurrent();
  EvolutionHost::current = this;
  GuideHost::current = this;
  FindHudParts();
  if (MainCamera && MainCamera->node()) CameraUp = glm::vec3(MainCamera->node()->WorldMatrix()[1]);
  Init();
}

void CarGameManager::Init() {
  guideTime = 0;
  lastOnlineTime = ManagerUserInfo::GetFloatDataByKey("ONLINETIME");
  // Played time runs on from the saved count until the offline check, so leaving again before
  // the check does not turn the earlier play into time away.
  SessionCounters::Get().curOnLineTime = OfflineEarnings::PlayedSeconds(lastOnlineTime);
  // This platform has no game-services layer: sign-in fails at once, which names the player "Custom".
  engine::Log("UserLoginFailed");
  ManagerUserInfo::SetDataByKey("Name", std::string("Custom"));

  DataManager::InitXmlData();
  GoldVip::NewRun();
  GoldVip::GoldVipOverdue();
  InitDailyTask();
  if (CanvasManager* hud = canvasManager()) hud->ShowOffLineWindow();
  SetBuffIncomeText();
  // A boost saved with time left runs on; the income factor is applied once for the run.
  if (BoostState::Get().buffIncomeTime > 0) {
    GameFlags::isIncomeUp = true;
    BoostState::Get().buffIncome *= 5;
  }
  if (BoostState::Get().buffSpeedTime > 0) GameFlags::isSpeedUp = true;
  if (CanvasManager* hud = canvasManager()) hud->InitData();
  GoldVip::GoldVipRestore();
  InitBalloon();
}

void CarGameManager::Start() {
  CreatePlanet();
  // The hint hand shows a send by travelling to the planet's drop area.
  if (engine::Node* dropArea = node()->scene()->Find("planet")) startPos = dropArea->WorldPosition();
  ClearBubbles(false);
  StartGuidance();
  GameFlags::GAMESTART = true;
  CreatePaths();
  MainSceneSignals::gameStarted.Emit();
  if (BlocksManager* board = blocksManager()) board->InitBlocks(ManagerBlock::GetBlockXmlData());
  GoldVip::BoardBuilt();
  if (LevelUpView* levels = LevelUpView::Instance()) levels->CheckUnclaimedReward();
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayBGM(GameFlags::isSpeedUp ? BGMCate::SpeedUp : BGMCate::Main);
  // The save is busy, full or read-only: the player should know that this session is not kept.
  savingSaid_ = true;
  WarnWhenNotSaving();
}

void CarGameManager::WarnWhenNotSaving() {
  // Said when saving stops (a full disk, a folder turned read-only) and again if it stops anew.
  const bool saving = engine::PlayerPrefs::Store().Saving();
  if (!saving && savingSaid_)
    if (CanvasManager* hud = canvasManager()) hud->ShowWarningFor(LocalText("WarningNotSaving"), kNotSavingWarningSeconds);
  savingSaid_ = saving;
}

void CarGameManager::StartGuidance() {
  if (TutorialController* tutorial = TutorialController::Instance()) {
    tutorial->GamePlayGuide();
    return;
  }
  isGuideStep = false;
  ProduceBubble(false);
}

void CarGameManager::ShowHintNow() {
  if (!guideStart) guideTime = std::max(guideTime, guideTimeWait + 1);
}

bool CarGameManager::HasChallengeButtons() const {
  CanvasManager* hud = CanvasManager::Instance();
  return hud && hud->ChallengeBtn;
}

void CarGameManager::ShowChallengeButtons() {
  CanvasManager* hud = CanvasManager::Instance();
  if (!hud) return;
  for (engine::Node* b : {hud->ChallengeBtn, hud->ChallengeMode2Btn, hud->ChallengeMode3Btn})
    if (b) b->SetActive(true);
  if (hud->challengeLauncher) hud->challengeLauncher->ShowButtons();
}

void CarGameManager::OnEnable() {
  adListener_ = AdsManagerScript::InterstitialAdCompleted.Add([](AdNetworkId, AdLocation) { GameFlags::isAd = false; });
  PurchaseHandler::Listen();
}

void CarGameManager::OnDisable() {
  AdsManagerScript::InterstitialAdCompleted.Remove(adListener_);
  adListener_ = 0;
  PurchaseHandler::Stop(this);
}

void CarGameManager::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
  StopBeingCurrent();
  if (EvolutionHost::current == this) EvolutionHost::current = nullptr;
  if (GuideHost::current == this) GuideHost::current = nullptr;
}

void CarGameManager::OnApplicationPause(bool paused) {
  if (paused) {
    if (!GameFlags::isAd) {
      // Leaving with the offline window up collects its claim.
      if (WindowRegistry* windows = WindowRegistry::Instance()) windows->Close(CarOfflineWindowView::kName);
      GameFlags::isBack = true;
    }
    ManagerUserInfo::SaveData();
    return;
  }
  // Back from the home screen starts a new played-time count; back from an ad changes nothing.
  if (!GameFlags::isAd) {
    OfflineEarnings::OnBackFromBackground(SessionCounters::Get().curOnLineTime);
    SessionCounters::Get().curOnLineTime = 0;
    GameFlags::isBack = false;
  }
}

void CarGameManager::OnApplicationQuit() { ManagerUserInfo::SaveData(); }

void CarGameManager::SetPlayerControl(bool value) {
  if (value) {
    isPlayerControl = true;
    isOnDrag = true;
    return;
  }
  isOnDrag = false;
  StartRoutine(ReleasePlayerControl());
}

engine::Routine CarGameManager::ReleasePlayerControl() {
  co_await engine::WaitSeconds{1.0f};
  isPlayerControl = isOnDrag;
}

}  // namespace game
