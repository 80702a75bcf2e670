/*
 * Walks a new player through a list of steps and later gives single extra lessons, drawing both
 * with a mask, a hand and a tip line. GamePlayGuide starts or skips the script; Continue moves it
 * on, after a tap for a dialog or the TutorialProgress::acted signal for an action. Update redraws
 * the current target, holds the lesson while a window lies over it, and looks for an extra lesson
 * once the script is over. Between calls, running_ means that _curStep is a valid index into
 * Steps.
 */
#include "game/guide/TutorialController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/guide/DialogBox.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideHost.h"
#include "game/guide/HintChoice.h"
#include "game/guide/TutorialMask.h"
#include "game/presentation/Localization.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/TutorialProgress.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
TutorialController* gInstance = nullptr;
constexpr const char* kBuyButton = "mainShopBuyBtn";
constexpr const char* kPlanet = "planet";
constexpr const char* kDialogName = "GuideView";

// Dialog steps have no key of their own: nothing about them is saved, so Begin shows them again
// after a restart.
const char* KeyOf(TutorialType type) {
  switch (type) {
    case TutorialType::Buy: return "NewPlayerStep1";
    case TutorialType::Merge: return "NewPlayerStep2";
    case TutorialType::Move: return "NewPlayerStep3";
    default: return "";
  }
}
const char* NameOf(TutorialType type) {
  switch (type) {
    case TutorialType::Buy: return "Buy";
    case TutorialType::Merge: return "Merge";
    case TutorialType::Move: return "Move";
    default: return "Dialog";
  }
}
// A new board starts with one animal on it: the buy lesson then asks for the second.
constexpr const char* kBuyAnotherLine = "guide_buy_another";

const std::vector<Block*>& Slots() {
  static const std::vector<Block*> none;
  BlocksManager* board = BlocksManager::Instance();
  return board ? board->Blocks : none;
}
}  // namespace

TutorialController* TutorialController::Instance() { return gInstance; }

void TutorialController::Awake() {
  gInstance = this;
  TutorialProgress::acted.Connect(lifeToken(), [this](TutorialType type) { Continue(type); });
}

void TutorialController::OnDestroy() {
  // Another instance may have registered itself since; its pointer must survive this one's end.
  if (gInstance == this) gInstance = nullptr;
}

void TutorialController::GamePlayGuide() {
  GuideHost* host = GuideHost::current;
  if (!TutorialProgress::Finished() && TutorialProgress::PlayedWithoutTutorial()) {
    engine::Log("Tutorial: a save played before the tutorial counts as finished");
    TutorialProgress::MarkFinished();
  }
  if (!TutorialProgress::Finished()) {
    if (host) host->SetLessonInProgress(true);
    Begin();
    return;
  }
  // The later lessons start from Update, once their controls show.
  if (host) {
    host->SetLessonInProgress(false);
    host->LetBubblesAppear();
  }
}

void TutorialController::Begin() {
  // NewPlayerStep0 guards the gift: a restart in mid-tutorial finds it set, gives no second 20000
  // coins and goes straight to the script.
  if (!TutorialProgress::Done("NewPlayerStep0")) {
    // The key goes into the same commit as the coins: a kill leaves both or neither.
    if (!TutorialProgress::Done("NewPlayer"))
      for (int step = 1; step <= 5; ++step) ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(step), 0);
    ManagerUserInfo::SetDataByKey("NewPlayerStep0", 1);
    Wallet::Change(Currency::Coins, "+", BigNumber(20000.0, 0));
    engine::PlayerPrefs::Save();
    AppsflyerMgr::TrackEvent("NewPlayer");
  }
  running_ = true;
  // One before the first step, since Continue adds one before it reads; a restart also begins here
  // and passes over the action steps already done.
  _curStep = -1;
  Continue();
}

// Moves to the next step. The callback is cleared first, so a leftover tap cannot advance the
// script during an action step. DoPre calls back into this for a step already done, so one call
// can pass several: with Buy and Merge saved and no dialog between, it runs through to Move.
void TutorialController::Continue() {
  GuideController* guide = GuideController::Instance();
  if (guide) guide->ClearCallback();
  HideLessonParts();
  ++_curStep;
  if (_curStep >= static_cast<int>(Steps.size())) {
    Finish();
    return;
  }
  const TutorialStep& step = Steps[static_cast<size_t>(_curStep)];
  if (step.Type != TutorialType::Dialog) {
    DoPre(step.Type);
    return;
  }
  if (GuideHost* host = GuideHost::current) host->StopHint();
  if (!guide) return;
  guide->RegisterTapCallback([this] { Continue(); });
  guide->ShowMask();
  guide->ShowDialogWithNpc(step.Tag, NpcType::Man, NpcAction::Speak);
}

// Settles whether an action step still has to be taught. Merge counts as done from a highest level
// of 2, Move from a roleNum above 0. Such a step is marked and passed over without being shown.
void TutorialController::DoPre(TutorialType type) {
  GuideHost* host = GuideHost::current;
  // A step whose action is already seen on the board counts as done: a kill right after the
  // action may have kept the board but not the key.
  switch (type) {
    case TutorialType::Buy:
      if (TutorialProgress::Done(KeyOf(type)) || TutorialProgress::AnimalBought()) {
        TutorialProgress::Mark(KeyOf(type));
        Continue();
        return;
      }
      break;
    case TutorialType::Merge:
      if (TutorialProgress::Done(KeyOf(type)) || PlayerProgress::Get().getMaxBuildLv >= 2) {
        TutorialProgress::Mark(KeyOf(type));
        if (host) host->SetLessonInProgress(false);
        Continue();
        return;
      }
      if (host) host->SetLessonInProgress(true);
      break;
    case TutorialType::Move:
      if (TutorialProgress::Done(KeyOf(type)) || PlayerProgress::Get().roleNum > 0) {
        TutorialProgress::Mark(KeyOf(type));
        Continue();
        return;
      }
      if (host) host->SetLessonInProgress(false);
      break;
    default: return;
  }
  if (host && type != TutorialType::Buy) host->ShowHintNow();
  ShowActionStep();
}

// Only the action the current step waits for counts: a Buy that arrives during the Merge step,
// where the player may be sent to buy one more, leaves the script where it is.
void TutorialController::Continue(TutorialType type) {
  if (!running_ || type == TutorialType::Dialog || _curStep < 0 || _curStep >= static_cast<int>(Steps.size()) ||
      Steps[static_cast<size_t>(_curStep)].Type != type)
    return;
  if (!TutorialProgress::Done(KeyOf(type))) AppsflyerMgr::TrackEvent(KeyOf(type));
  TutorialProgress::Mark(KeyOf(type));
  if (type == TutorialType::Merge)
    if (GuideHost* host = GuideHost::current) host->SetLessonInProgress(false);
  Continue();
}

void TutorialController::Finish() {
  GuideController* guide = GuideController::Instance();
  if (guide) {
    guide->ClearCallback();
    guide->Close();
  }
  HideLessonParts();
  // Cleared together with the index going past the end: Update and Target index Steps by _curStep
  // when running_ is true.
  running_ = false;
  _curStep = static_cast<int>(Steps.size());
  GuideHost* host = GuideHost::current;
  if (host) host->SetLessonInProgress(false);
  // Guards the one-time end: a later run through Finish leaves the keys and the event alone.
  if (!TutorialProgress::Done("NewPlayerStep4")) {
    ManagerUserInfo::SetDataByKey("NewPlayerStep4", 1);
    TutorialProgress::Mark("NewPlayer");
    AppsflyerMgr::TrackEvent("NewPlayerStep4");
    if (host) host->LetBubblesAppear();
  }
}

// An extra lesson has two phases told apart by extraPointing_: false while the line is up, true
// once a tap has moved on to the hand. The callback reads extra_ when the tap comes, so extra_
// must still name this lesson then.
bool TutorialController::StartExtra(size_t index) {
  if (index >= Extras.size() || TutorialProgress::Done(Extras[index].Key)) return false;
  GuideController* guide = GuideController::Instance();
  if (!guide) return false;
  extra_ = static_cast<int>(index);
  extraPointing_ = false;
  if (GuideHost* host = GuideHost::current) host->StopHint();
  guide->RegisterTapCallback([this] {
    // The challenge buttons show with the line's end, and the hand points at the lesson's target.
    if (Extras[static_cast<size_t>(extra_)].Key == "NewPlayerStep5")
      if (GuideHost* host = GuideHost::current) host->ShowChallengeButtons();
    extraPointing_ = true;
    ShowExtraPoint();
  });
  guide->ShowMask();
  guide->ShowDialogWithNpc(Extras[index].Tag, NpcType::Man, NpcAction::Speak);
  if (Extras[index].Key == "NewPlayerStep5") AppsflyerMgr::TrackEvent("NewPlayerStep5");
  return true;
}

void TutorialController::FinishExtra() {
  if (extra_ < 0) return;
  if (GuideController* guide = GuideController::Instance()) guide->ClearCallback();
  const std::string& key = Extras[static_cast<size_t>(extra_)].Key;
  if (key == "NewPlayerStep5" && !TutorialProgress::Done(key)) AppsflyerMgr::TrackEvent(key);
  TutorialProgress::Mark(key);
  extra_ = -1;
  extraPointing_ = false;
  HideLessonParts();
  if (GuideHost* host = GuideHost::current) host->LetBubblesAppear();
}

void TutorialController::Update() {
  GuideHost* host = GuideHost::current;
  if (!host) return;
  const bool blocked = Blocked();
  SetSuspended(blocked && (running_ || extra_ >= 0));
  if (suspended_) {
    // The lesson waits for the window over it; the hand shows the way on.
    engine::Node* way = Control(WayOn());
    if (way) PointAt(way->WorldRect());
    else if (Guide) Guide->SetActive(false);
    return;
  }
  if (running_) {
    // Redrawn each frame, so holes and hand follow controls that move and switch as the board
    // changes; a dialog step needs nothing until its tap.
    if (Steps[static_cast<size_t>(_curStep)].Type != TutorialType::Dialog) ShowActionStep();
    return;
  }
  if (extra_ >= 0) {
    host->StopHint();
    if (!extraPointing_) return;
    // The press reaches the control through the hole; the lesson ends with it.
    engine::Input& input = engine::Engine::Instance().input();
    // Tested against the holes as last drawn, padding included, and before ShowExtraPoint: a
    // target that goes away with the press would otherwise end the lesson unsaved.
    if (input.pressedThisFrame() && Mask && Mask->InHole(input.pointerPosition())) {
      FinishExtra();
      return;
    }
    ShowExtraPoint();
    return;
  }
  if (!blocked && TutorialProgress::Finished()) CheckExtras(engine::Time::deltaTime);
}

// Looks about twice a second rather than every frame. The order of Extras is the order of choice:
// the first lesson that is not done, has its level reached and is ready starts, and a StartExtra
// that returns false lets the search go on.
void TutorialController::CheckExtras(float dt) {
  extraCheck_ += dt;
  if (extraCheck_ < kExtraCheckSeconds) return;
  extraCheck_ = 0;
  GuideHost* host = GuideHost::current;
  for (size_t i = 0; i < Extras.size(); ++i) {
    const ExtraLesson& lesson = Extras[i];
    if (TutorialProgress::Done(lesson.Key) || PlayerProgress::Get().getMaxBuildLv < lesson.MinLevel) continue;
    const bool ready = lesson.Key == "NewPlayerStep5"
                           ? host && host->HasChallengeButtons()
                           : Control(lesson.When.empty() ? lesson.Target : lesson.When) != nullptr;
    if (ready && StartExtra(i)) return;
  }
}

bool TutorialController::Blocked() const {
  GuideHost* host = GuideHost::current;
  return WindowFlags::isUIOpen || WindowFlags::isUILayer || WindowFlags::isOtherLayerOpen ||
         engine::Engine::Instance().sceneCount() != 1 || (host && !host->ReadyForLesson());
}

void TutorialController::SetSuspended(bool on) {
  // Update calls this every frame; without this test the dialog would be shown afresh each time.
  if (on == suspended_) return;
  suspended_ = on;
  GuideController* guide = GuideController::Instance();
  const bool dialogStep = (running_ && Steps[static_cast<size_t>(_curStep)].Type == TutorialType::Dialog) ||
                          (extra_ >= 0 && !extraPointing_);
  if (on) {
    HideLessonParts();
    if (guide && dialogStep) guide->Close();
    return;
  }
  // Only a dialog is brought back here; an action step or a pointing hand is redrawn by the same
  // Update call that ended the wait.
  if (dialogStep && guide) {
    // Shown again from its start: a window's comment may have used the box meanwhile.
    const std::string& tag =
        running_ ? Steps[static_cast<size_t>(_curStep)].Tag : Extras[static_cast<size_t>(extra_)].Tag;
    guide->ShowMask();
    guide->ShowDialogWithNpc(tag, NpcType::Man, NpcAction::Speak);
  }
}

// Draws the current action anew on each call. A hint with a `to` opens both slots; one without
// opens the animal's slot and shows the planet as look-only. When HintChoice finds nothing, Merge
// and Move fall back to the buy button.
void TutorialController::ShowActionStep() {
  GuideHost* host = GuideHost::current;
  const TutorialStep& step = Steps[static_cast<size_t>(_curStep)];
  engine::Node* buy = Control(kBuyButton);
  std::vector<engine::Rect> holes, lookOnly;
  bool ownHand = true;
  if (step.Type == TutorialType::Merge || step.Type == TutorialType::Move) {
    const HintChoice hint = HintChoice::Choose(Slots(), step.Type == TutorialType::Merge);
    if (hint.kind != HintChoice::Kind::None) {
      holes.push_back(hint.from->node()->WorldRect());
      if (hint.to) holes.push_back(hint.to->node()->WorldRect());
      else if (engine::Node* planet = Control(kPlanet)) lookOnly.push_back(planet->WorldRect());
      ownHand = false;
    }
  }
  if (ownHand) {
    // Nothing to merge or send yet: buy one more.
    if (!buy) return;
    holes = {buy->WorldRect()};
    PointAt(buy->WorldRect());
  } else {
    if (Guide) Guide->SetActive(false);
    if (host) host->ShowHintNow();
  }
  RaiseHint(!ownHand);
  if (Mask) Mask->Show(holes, lookOnly);
  // This picks the tip, not the step: with an animal already standing and not running, Buy asks
  // for another one, while Merge or Move falling back to the button keeps its own line.
  const bool animalStands =
      std::any_of(Slots().begin(), Slots().end(), [](const Block* b) { return b->animal && !b->IsRunning(); });
  ShowTip(step.Type == TutorialType::Buy && animalStands ? kBuyAnotherLine : step.Tag);
}

void TutorialController::ShowExtraPoint() {
  engine::Node* target = Control(Extras[static_cast<size_t>(extra_)].Target);
  if (!target) {
    // The control went away before it was pressed: the lesson ends unseen and starts again
    // once the control is back.
    if (GuideController* guide = GuideController::Instance()) guide->ClearCallback();
    extra_ = -1;
    extraPointing_ = false;
    HideLessonParts();
    return;
  }
  if (Mask) Mask->Show({target->WorldRect()});
  PointAt(target->WorldRect());
  ShowTip(Extras[static_cast<size_t>(extra_)].Tag);
}

void TutorialController::PointAt(const engine::Rect& r) {
  if (!Guide) return;
  const glm::vec2 c = r.Center();
  const glm::vec2 size = r.Size();
  // The finger on the control's lower edge, off its middle so that its text stays readable; on
  // the bottom row, where there is no room below, the hand turns over and points down onto it.
  constexpr float kHalfHand = 48, kScreenBottom = -640, kScreenRight = 360;
  // The hand needs 48 * 1.6 = 76.8 units below the control. A button from -600 to -520 gives
  // -676.8, under -640, so the hand turns over and sits at -520 + 28.8 = -491.2.
  const bool below = r.min.y - kHalfHand * 1.6f > kScreenBottom;
  // The offset is 30% of the width, at most 80: a 200-wide control gets 60, a 400-wide one 80. The
  // clamp below then keeps x at 312 or less.
  float x = c.x + std::min(size.x * 0.3f, 80.0f);
  x = std::min(x, kScreenRight - kHalfHand);
  const float y = below ? r.min.y - kHalfHand * 0.6f : r.max.y + kHalfHand * 0.6f;
  Guide->SetWorldPosition({x, y, 0});
  Guide->SetLocalEuler({0, 0, below ? 0.0f : 180.0f});
  Guide->SetActive(true);
}

void TutorialController::ShowTip(const std::string& tag) {
  if (!Tip) return;
  Tip->node()->parent()->SetActive(true);
  const std::string line = Localization::GetTextValue(tag);
  if (Tip->text() != line) Tip->SetText(line);
}

// Lowers the hint hand too, so a lesson that ends or is suspended through here does not leave its
// canvas raised.
void TutorialController::HideLessonParts() {
  if (Mask) Mask->Hide();
  if (Guide) Guide->SetActive(false);
  if (Tip) Tip->node()->parent()->SetActive(false);
  RaiseHint(false);
}

void TutorialController::RaiseHint(bool above) {
  GuideHost* host = GuideHost::current;
  engine::Node* hand = host ? host->HintHand() : nullptr;
  auto* canvas = hand ? hand->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!canvas) return;
  // hintOrder_ doubles as the raised flag, -1 meaning not raised. Without the test a second raise
  // would save 45 + 2 = 47 as the hand's own order, and the real one would be lost.
  if (above && hintOrder_ < 0) {
    hintOrder_ = canvas->sortingOrder;
    canvas->sortingOrder = kMainOrder + 2;
  } else if (!above && hintOrder_ >= 0) {
    canvas->sortingOrder = hintOrder_;
    hintOrder_ = -1;
  }
}

// Names what leads out of the window on top: the claim button for buildingUnlock, otherwise the
// window's BtnClose. When the registry names no window, LevelUpView is tried.
std::string TutorialController::WayOn() const {
  // The new animal's window: claiming its reward is the next thing a new player learns.
  static const std::pair<const char*, const char*> kWays[] = {{"buildingUnlock", "UnlockClaim"}};
  std::string top;
  if (WindowRegistry* registry = WindowRegistry::Instance()) top = registry->Top();
  engine::Node* window = nullptr;
  if (!top.empty()) {
    for (const auto& [name, button] : kWays)
      if (top == name) return button;
    window = Control(top);
  } else {
    window = Control("LevelUpView");
  }
  engine::Node* close = window ? window->FindDeep("BtnClose") : nullptr;
  // The engine searches by name alone, so the name is given out just when that search lands on
  // this window's button; otherwise the hand could point at another window's.
  return close && close->activeInHierarchy() && engine::Engine::Instance().Find("BtnClose") == close ? "BtnClose" : "";
}

// Null also for a node that exists but is hidden, so a non-null result means the control is
// active.
engine::Node* TutorialController::Control(const std::string& name) const {
  if (name.empty()) return nullptr;
  engine::Node* n = engine::Engine::Instance().Find(name);
  return n && n->activeInHierarchy() ? n : nullptr;
}

// Works out the target from the state without drawing. Merging slot 2 into slot 5 gives "Merge",
// "slot:2", "slot:5"; sending slot 2 gives "Move", "slot:2", "planet"; with nothing to merge, the
// press is mainShopBuyBtn and `to` is empty.
TutorialController::Pointing TutorialController::Target() const {
  auto slotName = [](const Block* b) {
    const std::vector<Block*>& slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i] == b) return "slot:" + std::to_string(i);
    return std::string();
  };
  if (extra_ >= 0) {
    if (suspended_) return {"Extra", WayOn(), ""};
    return {"Extra", extraPointing_ ? Extras[static_cast<size_t>(extra_)].Target : kDialogName, ""};
  }
  if (!running_) return {};
  const TutorialType type = Steps[static_cast<size_t>(_curStep)].Type;
  if (suspended_) return {NameOf(type), WayOn(), ""};
  if (type == TutorialType::Dialog) return {"Dialog", kDialogName, ""};
  if (type == TutorialType::Buy) return {"Buy", kBuyButton, ""};
  const HintChoice hint = HintChoice::Choose(Slots(), type == TutorialType::Merge);
  if (hint.kind == HintChoice::Kind::None) return {NameOf(type), kBuyButton, ""};
  return {NameOf(type), slotName(hint.from), hint.to ? slotName(hint.to) : kPlanet};
}

}  // namespace game
