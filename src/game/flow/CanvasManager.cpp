/*
 * Keeps the main screen's overlay in step with the game state. Awake registers this HUD as the
 * current one, subscribes to wallet changes and window closings, and prepares the countdowns;
 * Start launches the periodic save and then announces the HUD. Update drives what runs by the
 * frame, from the boost clock and online time to the offers and pop-ups. InitData redraws
 * counters, titles and captions from saved and in-memory state.
 */
#include "game/flow/CanvasManager.h"

#include "game/windows/CarDialView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/MainSceneSignals.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/WindowFlags.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/FlickerCounter.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"
#include "game/state/TimeText.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
CanvasManager* instance = nullptr;

void SetText(engine::Text* t, const std::string& s) {
  // Tolerates an unwired text and skips the write when the string is already shown, so repeated
  // redraws cost only a comparison.
  if (t && t->text() != s) t->SetText(s);
}
}  // namespace

CanvasManager* CanvasManager::Instance() { return instance; }

void CanvasManager::Awake() {
  instance = this;
  BecomeCurrent();
  // Both subscriptions are tied to this component's life token, because their lambdas capture
  // this.
  Wallet::changed.Connect(lifeToken(), [this](Currency c) { OnWalletChanged(c); });
  WindowRegistry::closed.Connect(lifeToken(), [this](const std::string&, bool restartsPopUps) {
    if (restartsPopUps) ResetAutoShowPageCountdown();
  });
  popUps._autoShowPageCountdown = popUps.AutoShowPageInterval;
  if (goldRainEffect) goldRainEffect->Stop();
  // The flag is read once, here: the challenge buttons do not follow a later change of it until
  // some other code shows them.
  const bool challenges = ManagerUserInfo::GetIntDataByKey("NewPlayerStep5") == 1;
  for (engine::Node* b : {ChallengeBtn, ChallengeMode2Btn, ChallengeMode3Btn})
    if (b) b->SetActive(challenges);
  RefreshDownTime();
  InitOpenState();
}

void CanvasManager::Start() {
  StartRoutine(SaveWhatMovesWithTime());
  MainSceneSignals::hudStarted.Emit();
  CarDialView::ShowPrizeOfLastRun();
}

void CanvasManager::OnDestroy() {
  // Clears the pointer only if it is still ours, so a HUD that has already replaced this one stays
  // reachable through Instance().
  if (instance == this) instance = nullptr;
  StopBeingCurrent();
}

engine::Routine CanvasManager::SaveWhatMovesWithTime() {
  for (;;) {
    // Only what moves with time waits for this (lap income, play time, the offline clock):
    // actions commit at the end of their frame, and pause and quit commit everything.
    co_await engine::WaitSeconds{kIdleSaveSeconds};
    IntervalSaveData();
  }
}

void CanvasManager::Update() {
  const float dt = engine::Time::deltaTime;
  ShowBuffTime();
  // The request waits while any window is open. Clearing it on showing makes one request open the
  // window once; without an offlineView it stays pending.
  if (!WindowFlags::isUIOpen && openoffline && offlineView) {
    offlineView->SetActive(true);
    openoffline = false;
  }
  if (!GameFlags::isBack) SessionCounters::Get().curOnLineTime += dt;
  // Hands the new total to the user data every frame; the routine started in Start commits it at
  // intervals.
  ManagerUserInfo::SetDataByKey("ONLINETIME", SessionCounters::Get().curOnLineTime);

  animalGlow.Tick(dt);

  UpdateLevelRewardCountdown();

  freeOffer.Tick(dt);
  // The automatic pop-ups count down only while the main scene is the sole one loaded, so their
  // timer pauses during a scene stacked on top.
  if (engine::Engine::Instance().sceneCount() == 1) CheckShowPageRandomly();
}

void CanvasManager::ShowBuffTime() {
  if (!bufftimetext) return;
  engine::Node* n = bufftimetext->node();
  if (BoostState::Get().buffIncomeTime > 0) {
    const int total = static_cast<int>(TimeText::Whole(BoostState::Get().buffIncomeTime, true));
    if (!n->activeSelf()) n->SetActive(true);
    // The clock text is rebuilt only when the whole second changes, not on every frame.
    if (total != lastBuffSecond_) {
      lastBuffSecond_ = total;
      bufftimetext->SetText(TimeText::Clock(total));
    }
  } else if (n->activeSelf()) {
    n->SetActive(false);
    // No running boost shows -1, so the next boost writes its text at once even if it starts on
    // the second last shown.
    lastBuffSecond_ = -1;
  }
}

void CanvasManager::RefreshDownTime() {
  // The device language is taken once and stored; after that the saved choice is used, whatever
  // the device says.
  if (!SessionCounters::Get().IsSetLanguage) {
    SessionCounters::Get().IsSetLanguage = true;
    ManagerUserInfo::SetDataByKey("IsSetLanguage", 1);
    SessionCounters::Get().DefaultLanguage = static_cast<int>(DeviceLanguage::Current());
    ManagerUserInfo::SetDataByKey("DefaultLanguage", SessionCounters::Get().DefaultLanguage);
  }
  const int code = SessionCounters::Get().DefaultLanguage;
  // For a language other than the three Chinese codes, the animal glow's button countdown is set
  // to 10; for those three it keeps the value it had.
  if (code != static_cast<int>(SystemLanguage::Chinese) && code != static_cast<int>(SystemLanguage::ChineseSimplified) &&
      code != static_cast<int>(SystemLanguage::ChineseTraditional))
    animalGlow._btnCountdown = 10;
}

void CanvasManager::IntervalSaveData() { ManagerUserInfo::SaveData(); }

void CanvasManager::InitData() {
  isOnShop = false;
  const std::string coins = Purse::Get().coins.ToString();
  SetText(leftCoinText, coins);
  if (coinText) {
    // A text with a FlickerCounter gets the number itself and leaves the display to that
    // component; otherwise the formatted string is written directly.
    if (auto* fc = coinText->GetComponent<FlickerCounter>()) fc->SetNumber(Purse::Get().coins);
    else SetText(coinText, coins);
  }
  SetText(pathCoinText, Purse::Get().pathCoins.ToString());
  if (diamondText) {
    if (auto* fc = diamondText->GetComponent<FlickerCounter>()) fc->SetNumber(Purse::Get().diamond);
    else SetText(diamondText, Purse::Get().diamond.ToString());
  }

  // Reloads exp from the user data over the value in memory, so a gain must be stored there before
  // this runs or it is lost.
  PlayerProgress::Get().exp = ManagerUserInfo::GetIntDataByKey("Exp");
  if (expImg) {
    const float need = GetFloatDataByKey(GameTables::Get().userConfigDic, "Exp", 0);
    // With 30 exp of 120 needed the bar is a quarter full; surplus exp stops at full. A missing or
    // zero requirement also shows a full bar and avoids dividing by zero.
    expImg->fillAmount = need > 0 ? std::clamp(PlayerProgress::Get().exp / need, 0.0f, 1.0f) : 1.0f;
  }
  SetText(playerLvText, std::to_string(PlayerProgress::Get().lv));
  UpdatePlayerTitle();
  // playerBuffText belongs to CarGameManager::SetBuffIncomeText, which keeps it up to date.
  UpdateIncomeSecText(PlayerProgress::Get().incomeSec.ToString());

  const std::string challenge = LocalText("ChallengeLevel");
  auto levelOf = [](const char* key) {
    // A mini-game without a saved level shows level 1.
    return std::to_string(engine::PlayerPrefs::GetInt(key, 1));
  };
  SetText(ChallengeText, StringExtensions::Format(challenge, {levelOf("level")}));
  SetText(ChallengeChickenText, StringExtensions::Format(challenge, {levelOf("Last Level")}));
  SetText(CaptureAnimalText, StringExtensions::Format(challenge, {levelOf("key_captureLevel")}));

  InitShowBuild();
  InitCanvas();
  // Each call restarts the free-animal countdown at 120, so this is more than a plain redraw.
  freeOffer._freeAnimalCountdown = 120;

  SetText(TextWheel, LocalText("wheel_title"));
  SetText(TextVip, LocalText("vip_title"));
  SetText(TextCost, StringExtensions::Format("{0}-50%", {LocalText("Text_cost")}));
  SetText(TextSpeedTip, LocalText("Speed_Tip"));
  SetText(TextChallengeBtn, LocalText("small_game_label_27"));
}

void CanvasManager::InitCanvas() {
  // The comparisons are strict: the speed button appears from animal level 3 and the wheel from
  // level 8.
  if (speedBtn) speedBtn->SetActive(PlayerProgress::Get().getMaxBuildLv > 2);
  if (spin) spin->SetActive(PlayerProgress::Get().getMaxBuildLv > 7);
  // The shop opens with the speed boost, at the third animal level, once there is a shop window.
  if (shopBtn) shopBtn->SetActive(store != nullptr && PlayerProgress::Get().getMaxBuildLv > 2);
}

void CanvasManager::UpdatePlayerTitle() {
  // One title per level of the table; a level outside it shows the title of the nearest end.
  const int last = std::max(ManagerUserInfo::MaxLevel, 1);
  // With a MaxLevel of 30, level 35 shows level_title30 and level 0 shows level_title1. Keeping
  // last at 1 or more also keeps the clamp's bounds in order while MaxLevel is still 0.
  SetText(playerNameText, LocalText("level_title" + std::to_string(std::clamp(PlayerProgress::Get().lv, 1, last))));
}

int CanvasManager::GetIntDataByKey(const FieldMap& map, const std::string& key, int def) {
  return CarGlobalKeyValue::GetIntDataByKey(map, key, def);
}

float CanvasManager::GetFloatDataByKey(const FieldMap& map, const std::string& key, float def) {
  return CarGlobalKeyValue::GetFloatDataByKey(map, key, def);
}

double CanvasManager::GetDoubleDataByKey(const FieldMap& map, const std::string& key, double def) {
  return CarGlobalKeyValue::GetDoubleDataByKey(map, key, def);
}

std::string CanvasManager::LocalText(const std::string& key) { return game::LocalText(key); }

}  // namespace game
