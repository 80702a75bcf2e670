/*
 * Runs one round of the chicken game, from the first press to the won or lost panel and back to
 * the main scene. The flags gameStarted, playerLost and won_ hold its state, and Blade reads them
 * through Playing() to know whether contacts count. Cuts arrive at AddPoint and fill the combo
 * meter, which Update drains and which switches the blade's bonus on and off. A loss can be undone
 * by WatchAd; a win is final, and leaving happens once.
 */
#include "game/challenges/chicken/ChickenGameManager.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/ChickenAdPacing.h"
#include "game/challenges/chicken/Blade.h"
#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/challenges/chicken/LevelGenerator.h"
#include "game/challenges/chicken/UIManager.h"
#include "game/flow/GameScenes.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

namespace {
void Music(BGMCate cate) {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(cate);
}
void StopMusic() {
  if (SoundManager* s = SoundManager::Instance()) s->StopBGM();
}
void Track(const std::string& name) { AppsflyerMgr::TrackEvent(name, "1"); }
}  // namespace

void ChickenGameManager::Awake() {
  instance = this;
  gameStarted = false;
  playerLost = false;
  // Contacts stay off until StartGame turns them on.
  if (blade) blade->colliderEnabled = false;
  Music(BGMCate::RescueAnimal);
}

void ChickenGameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ChickenGameManager::Start() {
  if (generateLevelOnStart && generator) generator->GenerateLevel();
  if (blade) player = blade->node();
  levelLength = controller ? controller->height() : 0.0f;
  // Kept for the whole round, so the win is saved, titled and tracked under the level that was
  // played.
  currentLevel = ChickenSave::Level();
  if (UIManager* ui = UIManager::instance) ui->ShowLevels(currentLevel);
}

float ChickenGameManager::progress() const {
  const float h = controller ? controller->height() : levelLength;
  // From a start at 40, a height of 30 gives 0.25. The clamp covers a bounce above the start, and
  // a length of 0 gives 0 instead of a division by zero.
  return levelLength > 0 ? std::clamp(1 - h / levelLength, 0.0f, 1.0f) : 0.0f;
}

void ChickenGameManager::Update() {
  const float dt = engine::Time::deltaTime;
  UIManager* ui = UIManager::instance;
  if (ui) ui->ShowProgress(progress());
  // Drains by one a second and then rests near -0.5. A fresh meter at -2 lies below that, so the
  // first cuts add up without draining.
  if (bonusTimer > kBonusEnd) bonusTimer -= dt;
  else EndBonus();
  if (ui) {
    ui->ShowCombo(bonusTimer);
    // Also clears the panel once a continue has reset playerLost.
    if (!playerLost) ui->HideLostPanel();
  }
}

void ChickenGameManager::StartGame() {
  // Later calls do nothing, so this may be called on each press.
  if (gameStarted) return;
  gameStarted = true;
  if (UIManager* ui = UIManager::instance) ui->OnGameStarted();
  if (blade) blade->colliderEnabled = true;
}

void ChickenGameManager::AddPoint() {
  ++points;
  // During the bonus cuts still score but do not feed the meter, so a bonus lasts about 5 seconds,
  // from 4.5 down to -0.5, and cannot be prolonged.
  if (blade && blade->bonus) return;
  bonusTimer += kBonusStep;
  // A hair under the mark still counts: 0.3 steps do not add up exactly in floats.
  if (bonusTimer >= kBonusStart - 1e-4f) StartBonus();
}

void ChickenGameManager::StartBonus() {
  if (!blade || blade->bonus) return;
  blade->bonus = true;
  if (blade->bonusEffect) blade->bonusEffect->Play();
  if (UIManager* ui = UIManager::instance) ui->ShowBonus(true);
}

void ChickenGameManager::EndBonus() {
  // Update calls this on every frame with a low meter; the test lets the effect and the display
  // stop just once.
  if (!blade || !blade->bonus) return;
  blade->bonus = false;
  if (blade->bonusEffect) blade->bonusEffect->Stop();
  if (UIManager* ui = UIManager::instance) ui->ShowBonus(false);
}

void ChickenGameManager::ShowInterstitialAd() { ChickenAdPacing::ShowInterstitialAd(); }

void ChickenGameManager::PlayerWon() {
  if (Ended()) return;
  // Set first: Playing() turns false and a second finish or a late hit is ignored.
  won_ = true;
  ChickenSave::ClearRatio();
  ShowInterstitialAd();
  StopMusic();
  // The reward goes by the animal's level, not by the level just finished.
  diamonds_ = ChickenSave::RewardFor(ChickenSave::AnimalLevel());
  // The diamonds, the ratio and the next level go to disk in one commit.
  ChickenSave::SaveWin(currentLevel, diamonds_);
  if (UIManager* ui = UIManager::instance)
    ui->ShowWon(StringExtensions::Format(LocalText("CompelteLevel"), {std::to_string(currentLevel)}), diamonds_);
  Track("ChickenMode_Lv" + std::to_string(currentLevel));
}

void ChickenGameManager::PlayerLost() {
  // A won run cannot be lost afterwards, nor a lost one counted twice.
  if (Ended()) return;
  ShowInterstitialAd();
  playerLost = true;
  StopMusic();
  if (UIManager* ui = UIManager::instance) ui->ShowLost();
  ChickenSave::ClearRatio();
}

void ChickenGameManager::WatchAd() {
  // Only a lost run can be continued, and not once the scene is being left.
  if (!playerLost || leaving_) return;
  if (!AdsManagerScript::IsRewardedAdReady()) {
    ShowWarning(Warning, LocalText("NetWordBroken"));
    return;
  }
  // The listener is in place before the ad is shown, so its result cannot be missed. Without a
  // reward only the music resumes and the run stays lost.
  continueAd_.ListenOnce(
      AdPlace::ChallengeContinue,
      [this] {
        Track("show_rewarded_ChickenMode");
        Track("total_rewarded");
        SoundManager::ResumeBGM();
        // gameStarted is still true, so this alone makes the run playable again, with its points
        // and height as they were.
        playerLost = false;
        if (UIManager* ui = UIManager::instance) ui->ShowGameplay();
        Music(BGMCate::RescueAnimal);
      },
      [] { SoundManager::ResumeBGM(); });
  StopMusic();
  AdsManagerScript::ShowRewardedAd(std::string(AdPlace::ChallengeContinue));
}

void ChickenGameManager::ReloadLevel() {
  // Keeps a second press from triggering the transition again.
  if (leaving_) return;
  CloseTransition(transition);
  // As long as the fade in CloseTransition, so the scene changes when the screen is black.
  LeaveAfter(0.5f);
}

void ChickenGameManager::CloseTransition(engine::Animator* transition) {
  if (!transition) return;
  transition->SetTrigger("Close");
  if (auto* black = transition->node()->GetComponent<engine::Image>()) {
    black->raycastTarget = true;  // nothing more is pressed on the way out
    engine::Engine::Instance().tweens().Fade(black, 1.0f, 0.5f);
  }
}

void ChickenGameManager::LeaveAfter(float delay) {
  if (leaving_) return;
  // Never reset: from here on WatchAd, ReloadLevel and further calls of this method do nothing.
  leaving_ = true;
  // A reward arriving during the delay must not revive the run.
  continueAd_.Stop();
  StartRoutine(Leave(delay));
}

engine::Routine ChickenGameManager::Leave(float delay) {
  // At least a frame: the scene must not go while the signal or press that asked is still running.
  if (delay > 0)
    co_await engine::WaitSeconds{delay};
  else
    co_await engine::WaitFrames{1};
  engine::Engine::Instance().LoadScene(kMainScene);
}

void ChickenGameManager::ShowWarning(engine::Node* WarningGameobject, const std::string& type) {
  if (!WarningGameobject) return;
  WarningGameobject->SetActive(true);
  if (engine::Node* first = WarningGameobject->GetChild(0))
    if (auto* t = first->GetComponent<engine::Text>()) t->SetText(type);
  // The earlier timer would hide the new text too soon: warnings at 0 and 0.8 s now end at 1.8 s,
  // not at 1.
  if (warningRoutine_) StopRoutine(warningRoutine_);
  warningRoutine_ = StartRoutine(HideWarning(WarningGameobject));
}

engine::Routine ChickenGameManager::HideWarning(engine::Node* box) {
  co_await engine::WaitSeconds{1.0f};
  box->SetActive(false);
  if (engine::Node* first = box->GetChild(0))
    if (auto* t = first->GetComponent<engine::Text>()) t->SetText("");
  // 0 means that no timer is pending, so ShowWarning does not stop a finished routine.
  warningRoutine_ = 0;
}

const char* ChickenGameManager::Result() const {
  // The outcomes come first because gameStarted stays true after the end.
  if (won_) return "won";
  if (playerLost) return "lost";
  return gameStarted ? "playing" : "start";
}

}  // namespace game
