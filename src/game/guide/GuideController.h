#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/state/DialogConfig.h"

namespace engine {
class Animator;
}

namespace game {

class DialogBox;
class TutorialMask;

// The speaking character of the main scene: the dialog box over a tap-catching mask, used by
// the tutorial's lines and by windows for short comments that close by themselves.
class GuideController : public engine::Component {
 public:
  static GuideController* Instance();

  TutorialMask* Mask = nullptr;
  DialogBox* View = nullptr;
  bool AutoHide = false;
  bool TapEnabled = true;

  void Awake() override;
  void OnDestroy() override;

  void ShowDialogWithNpc(const std::string& tag, NpcType npcType, NpcAction action);
  void ShowDialog(const std::string& tag);
  void ShowDialogAndDelayHide(const DialogConfig& config, float seconds);
  // The mask over the whole screen: the next tap anywhere goes to the dialog.
  void ShowMask();
  void Close();
  void RegisterTapCallback(std::function<void()> action);
  void ClearCallback();
  // The player tapped the dialog (or the mask around it).
  void Tap();
  engine::Animator* GetNpc(NpcType type);
  bool DialogShown() const;

 private:
  engine::Routine HideAfter(float seconds);
  std::function<void()> tapCallback_;
  bool comment_ = false;  // the box shows a window's comment, not a lesson's line
};

}  // namespace game
