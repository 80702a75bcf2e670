/*
 * Drives one run from its start to the result panel. Go copies the settings into the shared course
 * and begins it; each Update then feeds the course the finger's movement and handles the catches
 * it returns, and LateUpdate places the rider, the loop and the distance text from the course's
 * state. When the course reaches its Home phase, Arrive leads to ShowResult, which settles the win
 * or loss and saves a win. Delays and the progress bar's refresh run as routines beside this loop.
 */
#include "game/challenges/runner/mainplayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenges/runner/Camerafollow.h"
#include "game/challenges/runner/CowCanvasManager.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerRules.h"
#include "game/challenges/runner/RunnerSave.h"
#include "game/challenges/runner/RunnerText.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"

namespace game::runner {

namespace {

mainplayer* g_instance = nullptr;

// Rounds down, so 99.9 shows as 99 and a total just short of a whole target does not read as
// reached.
std::string Whole(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

void SetShown(engine::Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

mainplayer* mainplayer::Instance() { return g_instance; }

void mainplayer::Awake() { g_instance = this; }

void mainplayer::OnDestroy() {
  // Another instance may have registered since; clearing the pointer then would hide it from
  // Instance.
  if (g_instance == this) g_instance = nullptr;
}

void mainplayer::Start() {
  // With 150 carried over, a multiplier of 1.5 and 100 caught, the total is 150 + 1.5 * 100 = 300.
  value = lastvalue + mul * static_cast<float>(gm ? gm->course.caughtTotal : 0);
  RefreshValue();
  if (textGold) textGold->SetText(LocalText("small_game_label_9"));
}

void mainplayer::Go() {
  // A repeated call would begin the course again in the middle of a run.
  if (isstart || !gm) return;
  isstart = true;
  RunnerCourse& c = gm->course;
  // The course gets this run's settings and speeds before Begin. They are copies, so changing the
  // fields here later does not change the run.
  c.sensitivity = sensitivity;
  c.distance = distanctotravel;
  c.cap = total_animals;
  const int top = RunnerSave::TopAnimal();
  c.outSpeed = RunnerRules::OutSpeed(ropespeed, top);
  c.fullSpeed = RunnerRules::FullSpeed(ropespeed, top);
  c.Begin();
  SetShown(startpanel, false);
  SetShown(GamePanel, true);
  if (anim) anim->Play("run");
  // The start screen can change mul until the run starts, so the total from Start is worked out
  // again.
  value = lastvalue + mul * static_cast<float>(c.caughtTotal);
  RefreshValue();
  RefreshCounter();
  StartRoutine(ThrowLater());
}

engine::Routine mainplayer::ThrowLater() {
  co_await engine::WaitSeconds{kThrowDelay};
  if (SoundManager* s = SoundManager::Instance()) s->SoundLassoThrow();
  if (cameraFollow) cameraFollow->Shake(kShakeSeconds);
  // The rider may have reached the distance during the wait; then nothing is thrown and the
  // distance text is not shown.
  if (gm && gm->course.z < static_cast<float>(distanctotravel)) {
    gm->course.Throw();
    if (disttext) disttext->node()->SetActive(true);
  }
}

void mainplayer::Update() {
  if (!isstart || !gm) return;
  RunnerCourse& c = gm->course;
  // The finger's movement across since the last frame, while it is held.
  auto& input = engine::Engine::Instance().input();
  // Empty means that no finger is down, which the course can tell from a finger held still, given
  // as 0.
  std::optional<float> steer;
  if (input.pointerDown()) {
    const glm::vec2 p = input.pointerPosition();
    // The first frame of a touch gives 0: the stored position belongs to an earlier touch, and the
    // difference would make the rider jump.
    steer = wasDown_ ? p.x - lastMousePos_.x : 0.0f;
    lastMousePos_ = p;
  }
  wasDown_ = input.pointerDown();
  // Taken before Step, so that the distance text is hidden just once, in the frame where the phase
  // turns to Back.
  const bool wasBack = c.phase == RunnerCourse::Phase::Back;
  for (int i : c.Step(engine::Time::deltaTime, steer)) Caught(i);
  calcdist = c.z;
  if (!wasBack && c.phase == RunnerCourse::Phase::Back && disttext) disttext->node()->SetActive(false);
  // The distance text changes only with its whole number, so that its texture is not made anew
  // every frame.
  if (disttext && disttext->node()->activeSelf() && static_cast<long long>(calcdist) != shownDistance_) {
    shownDistance_ = static_cast<long long>(calcdist);
    disttext->SetText(RunnerText::Join(Whole(calcdist), LocalText("small_game_label_7")));
  }
  // Checked after the catches, so that an animal caught in the last step still counts towards the
  // result.
  if (c.phase == RunnerCourse::Phase::Home && !shown_) Arrive();
}

void mainplayer::LateUpdate() {
  if (!gm) return;
  const RunnerCourse& c = gm->course;
  // Track x runs to the screen's left: the finger moving right steers the rider right.
  node()->localPosition = {-c.x, 0.0f, c.z};
  if (rope) {
    // The loop whirls over the rider's head, as wide as it catches, and flies out to each catch.
    const float dt = engine::Time::deltaTime;
    spin_ += dt * 9.0f;
    glm::vec3 at(0.35f * std::cos(spin_), 5.4f, 0.35f * std::sin(spin_));
    if (reach_ > 0) {
      reach_ = std::max(0.0f, reach_ - dt);
      // The sine rises and falls once as reach_ runs out: with 0.3 s left the loop is overhead,
      // with 0.15 s left it is at the animal, and at 0 it is overhead again.
      at = glm::mix(at, reachTo_, std::sin(reach_ / kReachSeconds * 3.14159265f));
    }
    rope->localPosition = at;
    rope->localScale = glm::vec3(RunnerCourse::kReachX);
  }
  if (disttext && disttext->node()->activeSelf()) {
    const glm::vec2 ui = RiderOnScreen(5.0f);
    disttext->node()->localPosition = {ui.x, ui.y, 0};
  }
}

// Takes a point `up` units above the rider from world to screen to UI coordinates. Without a main
// camera it gives {0, 0}.
glm::vec2 mainplayer::RiderOnScreen(float up) const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return {0, 0};
  const glm::vec3 s = cam->WorldToScreenPoint(node()->WorldPosition() + glm::vec3(0, up, 0));
  return engine::Camera::ScreenToUI({s.x, s.y});
}

void mainplayer::Caught(int index) {
  const MOvement& m = gm->course.animals[static_cast<size_t>(index)];
  if (SoundManager* s = SoundManager::Instance()) m.isspecial ? s->SoundSpecialCatch() : s->SoundLassoCatch();
  animalscaptured = gm->course.caught;
  // The multiplier is read from the save at each catch and applies to the whole caught total, not
  // just to this animal.
  mul = RunnerSave::Multiple();
  value = lastvalue + mul * static_cast<float>(gm->course.caughtTotal);
  RefreshValue();
  RefreshCounter();
  // One loop is enough for the run: it has no end of its own and picks up later totals by itself.
  if (!refreshing_) {
    refreshing_ = true;
    StartRoutine(RefreshProgress());
  }
  // The loop's position is relative to the rider, so the rider's is taken off; x is negated as it
  // is for the rider.
  reachTo_ = glm::vec3(-m.x, 0.3f, m.z) - node()->localPosition;
  reach_ = kReachSeconds;
  const float worth = mul * static_cast<float>(m.value);
  list.push_back(worth);
  const glm::vec2 at = RiderOnScreen(3.0f);
  PopUp("+" + Whole(worth), at, false);
  if (m.isspecial) PopUp(LocalText("small_game_label_11"), at + glm::vec2(0, 50), true);
}

void mainplayer::RefreshValue() {
  if (nowvaluetext) nowvaluetext->SetText(Whole(value));
  if (progresstext) progresstext->SetText(Whole(value) + "/" + Whole(target));
}

void mainplayer::RefreshCounter() {
  if (txt) txt->SetText(std::to_string(animalscaptured) + "/" + std::to_string(total_animals));
}

engine::Routine mainplayer::RefreshProgress() {
  for (;;) {
    // With a target of 200 and a value of 50 the fraction is 0.25, so the first pass fills 0.125
    // and the next, a second later, 0.25. A target of zero counts as full and avoids the division.
    const float fraction = target > 0 ? std::min(1.0f, value / target) : 1.0f;
    // The bar's first fill of the run comes in two steps.
    if (progress) progress->fillAmount = firstRefresh_ ? fraction * 0.5f : fraction;
    firstRefresh_ = false;
    co_await engine::WaitSeconds{1.0f};
  }
}

void mainplayer::PopUp(const std::string& text, glm::vec2 from, bool red) {
  if (!popLayer) return;
  engine::Node* n = popLayer->AddUIChild("NowValue");
  n->rect.sizeDelta = {260, 56};
  n->localPosition = {from.x, from.y, 0};
  auto* t = n->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = red ? 34 : 40;
  t->bold = true;
  t->bestFit = true;
  t->color = red ? engine::Color::Rgb(235, 50, 40) : engine::Color::Rgb(255, 230, 90);
  t->outlineColor = engine::Color::Rgb(60, 30, 10, 0.95f);
  const glm::vec3 to = TargetTransform ? TargetTransform->WorldPosition() : glm::vec3(0, 500, 0);
  auto& tw = engine::Engine::Instance().tweens();
  // A red text rises 90 units from where it began, the others fly to the target. The callback
  // holds its own copy of the pointer and destroys the node when the move is done.
  tw.Move(n, red ? glm::vec3(from.x, from.y + 90, 0) : to, 0.8f).OnComplete([n] { n->Destroy(); });
}

void mainplayer::Arrive() {
  // Set first, because Update keeps running while ShowCatches waits and would arrive again every
  // frame.
  shown_ = true;
  if (anim) anim->Play("idle");
  if (value >= target && !list.empty()) {
    StartRoutine(ShowCatches());
    return;
  }
  ShowResult();
}

// Replays the catches of a won run before the result opens. Three catches delay it by 3 * 0.2 =
// 0.6 s.
engine::Routine mainplayer::ShowCatches() {
  const glm::vec2 at = RiderOnScreen(3.0f);
  for (float worth : list) {
    PopUp("+" + Whole(worth), at, false);
    co_await engine::WaitSeconds{kCatchShowStep};
  }
  ShowResult();
}

void mainplayer::ShowResult() {
  // The result also serves as the guard: a second call would pay the diamonds and raise the level
  // again.
  if (result_ != Result::None) return;
  SetShown(GamePanel, false);
  SetShown(levelcompletepanel, true);
  // Read before a win raises the saved level, so the panel names the level just played.
  if (current_level)
    current_level->SetText(
        StringExtensions::Format(LocalText("ChallengeLevel"), {std::to_string(RunnerSave::Level())}));
  // Hides every part that depends on the outcome; the branches below and ShowButtonsLater then
  // show their own.
  for (engine::Node* n : {collect_btn, three_btn, next_btn, return_btn, again_btn, again, reward, valueBox})
    SetShown(n, false);
  SoundManager* sound = SoundManager::Instance();
  // Reaching the target exactly is a win, the same test as in Arrive.
  if (target <= value) {
    result_ = Result::Won;
    if (sound) sound->Soundwin();
    if (windes) windes->SetText(LocalText("small_game_label_20"));
    rewardDiamonds = RunnerRules::Reward(RunnerSave::TopAnimal());
    if (rewardnum) rewardnum->SetText("X" + std::to_string(rewardDiamonds));
    SetShown(reward, true);
    // The win, its level and its diamonds are one commit: a kill now neither loses nor repeats it.
    RunnerSave::SetRewardDiamond(static_cast<float>(rewardDiamonds));
    RunnerSave::SetLevel(RunnerSave::Level() + 1);
    if (canvas) canvas->UpdateDiamond("+", rewardDiamonds);
    diamonds += rewardDiamonds;
    RunnerSave::MarkChallengeWin();
    SetShown(three_btn, true);
    if (finishparticleeffect) {
      finishparticleeffect->node()->SetActive(true);
      finishparticleeffect->Play();
    }
  } else {
    result_ = Result::Lost;
    if (sound) sound->Soundlost();
    if (windes) windes->SetText(LocalText("small_game_label_21"));
    if (valueText) valueText->SetText(Whole(value));
    SetShown(valueBox, true);
    SetShown(again_btn, true);
  }
  // Called after result_ is set, so that the listener can already ask for the outcome.
  if (onResult) onResult();
  StartRoutine(ShowButtonsLater(result_ == Result::Won));
}

engine::Routine mainplayer::ShowButtonsLater(bool won) {
  co_await engine::WaitSeconds{kButtonDelay};
  if (won) {
    // The four-fold offer may have been taken meanwhile.
    if (three_btn && three_btn->activeSelf()) SetShown(collect_btn, true);
  } else {
    SetShown(return_btn, true);
    SetShown(again, true);
  }
}

}  // namespace game::runner
