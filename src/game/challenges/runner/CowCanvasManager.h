#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Node;
class Text;
}  // namespace engine

namespace game::runner {

// The runner scene's overlay services: rewarded-ad requests with their loading wait, the
// warning line, the upgrade prompt and the diamond counter.
class CowCanvasManager : public engine::Component {
 public:
  static constexpr float kLoadingSeconds = 3.0f;
  static constexpr float kWarningSeconds = 1.0f;
  static constexpr float kPromptSeconds = 1.2f;

  bool isAdLoading = false;
  engine::Node* Loading = nullptr;
  engine::Node* Warning = nullptr;  // its first child holds the text
  engine::Node* Prompt = nullptr;   // its first child holds the text
  engine::Text* diamondText = nullptr;
  engine::Animator* diamondanimation = nullptr;
  engine::Node* EffectLayer = nullptr;  // where an upgrade prompt's spark flies

  // Shows a rewarded ad at `place`, or waits a little for one, then warns "NetWordBroken".
  void ShowRewardAd(const std::string& place);
  void ShowWarning(const std::string& text);
  // "+" adds `amount` diamonds to the wallet, anything else takes them away; shows the balance.
  void UpdateDiamond(const std::string& symbol, int amount);
  void RefreshDiamonds();
  void PlayDiamondAnimation();
  // A short line over the screen; `toward` (when given) draws a spark flying to it.
  void ShowPrompt(const std::string& text, engine::Text* toward);

 private:
  engine::Routine LoadingAnimation(std::string place);
  engine::Routine HideLater(engine::Node* n, float seconds);
  void Show(const std::string& place);
  engine::RoutineId warningHide_ = 0;
  engine::RoutineId promptHide_ = 0;
};

}  // namespace game::runner
