/*
 * Plays the story as a chain of typed lines: ShowAct resets the line count and ShowNextDialog
 * types the next line, moving to the next act when the lines run out. A finished line starts a
 * wait that leads back to ShowNextDialog, and a tap gets there sooner. The last act and Skip both
 * end in FinishAll, which saves the watched flag and loads the next scene.
 */
#include "game/guide/PreludeController.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/guide/TypeWriter.h"
#include "game/presentation/Localization.h"
#include "game/state/ManagerUserInfo.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

bool PreludeController::PreludeWatched() { return ManagerUserInfo::GetIntDataByKey("prelude_watched") == 1; }

void PreludeController::SetPreludeWatched(bool watched) {
  ManagerUserInfo::SetDataByKey("prelude_watched", watched ? 1 : 0);
}

void PreludeController::Start() {
  if (TW) TW->onFinish = [this]() { OnFinishDialog(); };
  ShowAct(1);
}

void PreludeController::ShowAct(int index) {
  for (size_t i = 0; i < Acts.size(); ++i)
    if (Acts[i]) Acts[i]->SetActive(static_cast<int>(i) + 1 == index);
  // Starts at 0 because ShowNextDialog adds one first, so the first tag of act 1 is act_one_1.
  _dialogIndex = 0;
  ShowNextDialog();
}

void PreludeController::ShowNextDialog() {
  if (finished_) return;
  StopRoutine(waiting_);
  waiting_ = 0;
  _dialogIndex += 1;
  if (_dialogIndex > _dialogNumEveryAct) {
    _curAct += 1;
    if (_curAct > 3) FinishAll();
    else ShowAct(_curAct);
    return;
  }
  if (Dialog) Dialog->SetActive(true);
  if (TW) TW->Play(Localization::GetTextValue(GetDialogTag()));
}

void PreludeController::OnFinishDialog() {
  StopRoutine(waiting_);
  waiting_ = StartRoutine(NextLineLater());
}

engine::Routine PreludeController::NextLineLater() {
  co_await engine::WaitSeconds{kNextLineDelay};
  // Cleared first, so that ShowNextDialog does not stop the routine it is running in.
  waiting_ = 0;
  ShowNextDialog();
}

void PreludeController::Click() {
  if (TW && !TW->finished()) {
    TW->Finish();
    return;
  }
  ShowNextDialog();
}

void PreludeController::Skip() {
  AppsflyerMgr::TrackEvent("SkipPrelude", "1");
  FinishAll();
}

void PreludeController::FinishAll() {
  if (finished_) return;
  finished_ = true;
  StopAllRoutines();
  SetPreludeWatched(true);
  engine::Engine::Instance().LoadScene(NextScene);
}

std::string PreludeController::GetDialogTag() const {
  const std::string* prefix = nullptr;
  switch (_curAct) {
    case 1: prefix = &_actOnePrefix; break;
    case 2: prefix = &_actTwoPrefix; break;
    case 3: prefix = &_actThreePrefix; break;
    default: return "";
  }
  return *prefix + std::to_string(_dialogIndex);
}

}  // namespace game
