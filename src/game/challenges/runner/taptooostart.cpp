/*
 * Runs the screens around a run: it prepares the level, offers upgrades for ads, counts a retry
 * down and hands over to the rider. SetUp turns the saved counts into texts, player settings and
 * course settings, so an upgrade saves its count and calls it again. An offer passes through the
 * save: Offer stores its type, and OnRewardCompleted reads and clears it before paying. The flags
 * started_, claimed_ and retried_ keep a run from starting twice and a result from being claimed
 * or retried twice.
 */
#include "game/challenges/runner/taptooostart.h"

#include <array>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/challenges/runner/CowCanvasManager.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerSave.h"
#include "game/challenges/runner/RunnerEntry.h"
#include "game/challenges/runner/RunnerText.h"
#include "game/challenges/runner/mainplayer.h"
#include "game/challenges/runner/spawnanimals.h"
#include "game/flow/GameScenes.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/GameFlags.h"

namespace game::runner {

namespace {

taptooostart* g_instance = nullptr;

constexpr std::array<const char*, 5> kTips = {"small_game_label_5", "small_game_label_12", "small_game_label_13",
                                              "small_game_label_14", "small_game_label_15"};

void Click() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

void SetShown(engine::Node* n, bool on) {
  if (n) n->SetActive(on);
}

// One decimal hides the float error that repeated steps of 0.1 build up: 1.3000001 shows as "1.3".
std::string OneDecimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

}  // namespace

taptooostart* taptooostart::Instance() { return g_instance; }

void taptooostart::Awake() {
  g_instance = this;
  // The animals wait until the run starts.
  if (spawner) spawner->SetEnabled(false);
  // An offer pending from an earlier visit is not this scene's to pay.
  RunnerSave::SetAdsType(kNone);
  if (RunnerSave::Again()) {
    // A paid retry is used as it starts: a kill from here on does not give a second one.
    RunnerSave::SetAgain(false);
    // The player adds its catches on top of this, so the retry begins from the carried total.
    if (player) player->lastvalue = RunnerSave::CarriedValue();
    SetShown(nowtime ? nowtime->node() : nullptr, true);
    // The countdown ends by calling tt itself, so a retry starts without a tap.
    countdown_ = StartRoutine(Again());
  }
  // Until the guide has been seen it takes the start panel's place; clicknpc1 turns to its second
  // part, and clicknpc2 closes it and records it as seen.
  if (!RunnerSave::GuideSeen()) {
    SetShown(Guidepanel, true);
    SetShown(npc1, true);
    SetShown(npc2, false);
    SetShown(startpanel, false);
  }
}

void taptooostart::OnDestroy() {
  // The ad callbacks capture this object, so they must not outlive it.
  ads_.Stop();
  if (g_instance == this) g_instance = nullptr;
}

void taptooostart::Start() {
  SetUp();
  StartTips();
}

void taptooostart::SetUp() {
  const RunnerSetUp s = RunnerRules::SetUp(RunnerSave::PlayerLevel(), RunnerSave::TopAnimal(), RunnerSave::SizeCount(),
                                           RunnerSave::LengthCount(), RunnerSave::Saved());
  // Stored at once, because the next SetUp takes the saved set-up as its input and the spawner
  // reads its animal count from the save.
  RunnerSave::Store(s);
  length = s.length;
  noAnimals = s.noAnimals;
  if (Length) Length->SetText(RunnerText::Join(std::to_string(length), LocalText("small_game_label_7")));
  if (AnimalSize) AnimalSize->SetText(RunnerText::Join(std::to_string(noAnimals), LocalText("small_game_label_8")));
  if (Size) {
    Size->interactable = !s.sizeMaxed;
    // Greyed once there is nothing more to buy.
    if (auto* img = Size->node()->GetComponent<engine::Image>())
      img->color = s.sizeMaxed ? engine::Color::Rgb(150, 150, 150) : engine::Color::Rgb(255, 255, 255);
  }
  level = RunnerSave::Level();
  if (Level) Level->SetText(StringExtensions::Format(LocalText("ChallengeLevel"), {std::to_string(level)}));
  target = RunnerRules::Target(level);
  if (Level_Target) Level_Target->SetText(RunnerText::Join(LocalText("small_game_label_9"), std::to_string(target)));
  multiple = RunnerSave::Multiple();
  if (Text_multiple)
    Text_multiple->SetText(StringExtensions::Format(LocalText("small_game_label_10"), {OneDecimal(multiple)}));
  if (canvas) canvas->RefreshDiamonds();
  // A run under way keeps its settings; they can change only until Go sets isstart.
  if (player && !player->isstart) {
    player->distanctotravel = length;
    player->total_animals = noAnimals;
    player->target = static_cast<float>(target);
    player->mul = multiple;
    if (gameManager) {
      gameManager->length = length;
      gameManager->noAnimals = noAnimals;
      // Go sets these again, but the track is laid from the course's distance before the run
      // starts.
      gameManager->course.distance = length;
      gameManager->course.cap = noAnimals;
    }
  }
}

std::string taptooostart::Tip() const {
  // The bound of 5 has to follow the size of kTips when tips are added or removed.
  return RunnerText::Join(LocalText("small_game_label_6"),
                          LocalText(kTips[static_cast<size_t>(engine::Random::Range(0, 5))]));
}

void taptooostart::StartTips() {
  // Without the stop, two loops would run and overwrite each other's tips. The new loop shows a
  // tip straight away.
  if (tips_) StopRoutine(tips_);
  tips_ = StartRoutine(TipsLoop());
}

engine::Routine taptooostart::TipsLoop() {
  for (;;) {
    const std::string tip = Tip();
    if (Tips) Tips->SetText(tip);
    if (ResultTips) ResultTips->SetText(tip);
    co_await engine::WaitSeconds{kTipSeconds};
  }
}

engine::Routine taptooostart::Again() {
  for (;;) {
    // Counts down before showing the number: a time of 4 shows 3, 2, 1 at one-second steps and
    // starts the run on reaching 0.
    --time;
    if (nowtime) nowtime->SetText(std::to_string(time));
    if (time <= 0) {
      SetShown(nowtime ? nowtime->node() : nullptr, false);
      // Cleared before tt, which would otherwise stop the very routine that is calling it.
      countdown_ = 0;
      tt();
      co_return;
    }
    co_await engine::WaitSeconds{1.0f};
  }
}

void taptooostart::tt() {
  // The tap and the countdown can both come here; the first one starts the run.
  if (started_) return;
  started_ = true;
  Click();
  if (countdown_) StopRoutine(countdown_);
  countdown_ = 0;
  SetShown(nowtime ? nowtime->node() : nullptr, false);
  if (tips_) StopRoutine(tips_);
  tips_ = 0;
  SetShown(Guidepanel, false);
  if (spawner) spawner->SetEnabled(true);
  if (player) player->Go();
}

void taptooostart::clicknpc1() {
  Click();
  SetShown(npc1, false);
  SetShown(npc2, true);
}

void taptooostart::clicknpc2() {
  Click();
  SetShown(Guidepanel, false);
  SetShown(startpanel, true);
  RunnerSave::SetGuideSeen();
}

void taptooostart::Offer(AdsType type, std::string_view place) {
  // Upgrades are for the start screen; and while one request waits for its ad, another would
  // take over the pending offer that ad is to pay.
  if ((started_ && type <= kMultiple) || (canvas && canvas->isAdLoading)) return;
  Click();
  // The type is stored and the listener set before the ad is requested, since the answer looks in
  // the save for what it has to pay.
  RunnerSave::SetAdsType(type);
  // Only the answer to this request's place pays it.
  ads_.Listen(place, [this] { OnRewardCompleted(); }, [this] { OnRewardSkipped(); });
  if (canvas) canvas->ShowRewardAd(std::string(place));
}

void taptooostart::LengthofRope() { Offer(kLength, AdPlace::Length); }

void taptooostart::SizeofAnimals() {
  // No ad is offered for a size that cannot grow any further.
  if (Size && !Size->interactable) return;
  Offer(kSize, AdPlace::AnimalsSize);
}

void taptooostart::Multiple() { Offer(kMultiple, AdPlace::Multiple); }

void taptooostart::threebutton() {
  // Both collectbutton and a paid offer set claimed_, so either one closes this offer.
  if (claimed_) return;
  Offer(kThree, AdPlace::ThreeReward);
}

void taptooostart::againbutton() {
  if (retried_) return;
  Offer(kAgain, AdPlace::Again);
}

void taptooostart::OnRewardSkipped() {
  GameFlags::isAd = false;
  // Nothing is granted, but the music the ad paused comes back.
  SoundManager::ResumeBGM();
}

void taptooostart::OnRewardCompleted() {
  GameFlags::isAd = false;
  SoundManager::ResumeBGM();
  // Taken and cleared together, so that a repeated answer finds kNone and pays nothing.
  const int type = RunnerSave::AdsType();
  RunnerSave::SetAdsType(kNone);
  // Without a player both are false, so the kThree and kAgain cases can use player without a check
  // of their own.
  const bool won = player && player->result() == mainplayer::Result::Won;
  const bool lost = player && player->result() == mainplayer::Result::Lost;
  switch (type) {
    case kLength:
      // Upgrades apply only before the run starts, as a running one keeps its settings.
      if (started_) return;
      RunnerSave::SetLengthCount(RunnerSave::LengthCount() + 1);
      SetUp();
      if (canvas)
        canvas->ShowPrompt(
            RunnerText::Join(LocalText("small_game_label_18"),
                             "+" + std::to_string(RunnerRules::kLengthStep) + LocalText("small_game_label_7")),
            Length);
      break;
    case kSize:
      if (started_) return;
      RunnerSave::SetSizeCount(RunnerSave::SizeCount() + 1);
      SetUp();
      if (canvas) canvas->ShowPrompt(RunnerText::Join(LocalText("small_game_label_17"), "+1"), AnimalSize);
      break;
    case kMultiple:
      if (started_) return;
      RunnerSave::SetMultiple(RunnerSave::Multiple() + 0.1f);
      SetUp();
      if (canvas) canvas->ShowPrompt(RunnerText::Join(LocalText("small_game_label_19"), "+0.1"), Text_multiple);
      break;
    case kThree: {
      if (!won || claimed_) return;
      claimed_ = true;
      // The win paid the diamonds once already; the offer adds the other three times.
      const int more = 3 * player->rewardDiamonds;
      if (canvas) {
        canvas->UpdateDiamond("+", more);
        canvas->PlayDiamondAnimation();
        // With a reward of 5, the win had paid 5 and this adds 15, so the prompt names the full
        // 20.
        canvas->ShowPrompt("+" + std::to_string(4 * player->rewardDiamonds), nullptr);
      }
      player->diamonds += more;
      AfterClaim();
      break;
    }
    case kAgain:
      if (!lost || retried_) return;
      retried_ = true;
      // The scene is loaded anew and this object with it, so the retry travels through the save to
      // the next Awake. Half the total is carried: a loss at 180 starts the retry from 90.
      RunnerSave::SetAgain(true);
      RunnerSave::SetCarriedValue(player->value * 0.5f);
      ads_.Stop();
      engine::Engine::Instance().LoadScene(kRunnerSceneName);
      break;
    default:
      break;
  }
}

// Adds nothing to the wallet, since ShowResult paid the diamonds with the win; it shows the amount
// and closes the quadruple offer.
void taptooostart::collectbutton() {
  if (claimed_ || !player || player->result() != mainplayer::Result::Won) return;
  claimed_ = true;
  Click();
  if (canvas) {
    canvas->PlayDiamondAnimation();
    canvas->ShowPrompt("+" + std::to_string(player->rewardDiamonds), nullptr);
  }
  AfterClaim();
}

// Both ways of claiming end here: listening stops, the two claim buttons go and the ways onward
// appear.
void taptooostart::AfterClaim() {
  ads_.Stop();
  SetShown(collect_btn, false);
  SetShown(three_btn, false);
  SetShown(return_btn, true);
  SetShown(next_btn, true);
}

void taptooostart::returnbutton() {
  Click();
  // An ad answered after leaving must not pay, or load the runner scene for a retry.
  ads_.Stop();
  engine::Engine::Instance().LoadScene(kMainScene);
  if (SoundManager* s = SoundManager::Instance()) s->PauseBGM();
}

// The win has already raised the saved level, so loading the same scene again brings up the next
// one.
void taptooostart::NextLevel() {
  Click();
  engine::Engine::Instance().LoadScene(kRunnerSceneName);
}

}  // namespace game::runner
