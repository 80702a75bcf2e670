/*
 * Shows one dialog box over a mask for two kinds of caller: a lesson, whose line waits for a tap,
 * and a window's comment, which closes after some seconds. Both go through ShowDialogWithNpc, and
 * comment_ tells which kind is on screen, so that a comment yields to a lesson's line. The
 * lesson's callback is registered separately from its line and fires once, from Tap, after the box
 * has closed.
 */
#include "game/guide/GuideController.h"

#include "engine/Node.h"
#include "game/guide/DialogBox.h"
#include "game/guide/TutorialMask.h"
#include "game/guide/TypeWriter.h"
#include "game/state/GuideLines.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
GuideController* gInstance = nullptr;
}

GuideController* GuideController::Instance() { return gInstance; }

void GuideController::Awake() {
  gInstance = this;
  GuideLines::say.Connect(lifeToken(), [this](const DialogConfig& line, float seconds) {
    // A lesson's line is not talked over.
    if (DialogShown() && !comment_) return;
    ShowDialogAndDelayHide(line, seconds);
  });
  // Acts on comments only, so a window closing over a lesson leaves the lesson's line up.
  auto hush = [this] {
    if (comment_) Close();
  };
  GuideLines::hush.Connect(lifeToken(), hush);
  WindowRegistry::closed.Connect(lifeToken(), [hush](const std::string&, bool) { hush(); });
  if (View) View->onTapFinished = [this] { Tap(); };
  if (Mask) Mask->onTap = [this] {
    // A tap beside the box counts as a tap on it, once its line is typed out.
    if (!View || !View->shown()) return;
    if (View->typeWriter && !View->typeWriter->finished()) View->typeWriter->Finish();
    else Tap();
  };
}

void GuideController::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void GuideController::ShowDialogWithNpc(const std::string& tag, NpcType npcType, NpcAction action) {
  // Stops a pending HideAfter, which would otherwise close the new line when the older comment's
  // time ran out.
  StopAllRoutines();
  comment_ = false;
  TapEnabled = true;
  if (!View) return;
  View->tapsEnabled = true;
  View->Show({tag, npcType, action});
}

void GuideController::ShowDialog(const std::string& tag) {
  if (View) View->ShowText(tag);
}

void GuideController::ShowDialogAndDelayHide(const DialogConfig& config, float seconds) {
  ShowDialogWithNpc(config.DialogTag, config.NpcType, config.NpcAction);
  // Set after the call above, which resets it to false.
  comment_ = true;
  StartRoutine(HideAfter(seconds));
}

engine::Routine GuideController::HideAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  Close();
}

void GuideController::ShowMask() {
  if (Mask) Mask->Show({});
}

void GuideController::Close() {
  if (Mask) Mask->Hide();
  if (View) View->Close();
  comment_ = false;
  StopAllRoutines();
}

void GuideController::RegisterTapCallback(std::function<void()> action) { tapCallback_ = std::move(action); }

void GuideController::ClearCallback() { tapCallback_ = nullptr; }

void GuideController::Tap() {
  if (!TapEnabled) return;
  // Read before Close, which clears the flag.
  const bool comment = comment_;
  Close();
  // A tap on a window's comment only closes it; the lesson waiting behind keeps its callback.
  if (comment) return;
  // The callback may register the next one.
  if (auto action = std::move(tapCallback_)) {
    // A moved-from std::function has no specified content, so it is emptied by hand, and before
    // the action runs: emptying it later would wipe a callback the action has just registered.
    tapCallback_ = nullptr;
    action();
  }
}

engine::Animator* GuideController::GetNpc(NpcType type) { return View ? View->GetNpc(type) : nullptr; }

bool GuideController::DialogShown() const { return View && View->shown(); }

}  // namespace game
