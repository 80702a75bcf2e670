#pragma once
#include "engine/Component.h"

namespace game {

// A window of the main scene: while shown it holds the HUD's window flags, so that the board,
// automatic merging and the automatic pop-ups keep still; shown and hidden by activating its node.
class HudWindow : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Close();

 protected:
  virtual void OnShown() {}
  virtual void OnHidden() {}
  // Windows whose closing restarts the automatic pop-up countdown.
  bool resetsAutoPopUp = false;
  // Windows that also mark the other layer as open (the dial).
  bool setsOtherLayer = false;
  // Windows that may open over another window (the diamond store): shown over one, they leave
  // the flags to it, so that closing them leaves that window's flags as they were.
  bool stacks = false;
  // Shown over another window (a window that stacks, while shown).
  bool overAnother() const { return overAnother_; }

 private:
  bool overAnother_ = false;
};

}  // namespace game
