#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace game {

class TypeWriter;

// The story before the first visit to the main scene: three acts of five typed lines each. A tap
// finishes the line being typed or moves on; the skip button ends it at once.
class PreludeController : public engine::Component {
 public:
  engine::Node* Dialog = nullptr;
  TypeWriter* TW = nullptr;
  std::string _actOnePrefix = "act_one_";
  std::string _actTwoPrefix = "act_two_";
  std::string _actThreePrefix = "act_three_";
  int _dialogNumEveryAct = 5;
  int _curAct = 1;
  int _dialogIndex = 0;
  std::array<engine::Node*, 3> Acts{};
  static inline const std::string NextScene = "mainScene";
  static constexpr float kNextLineDelay = 6.0f;

  static bool PreludeWatched();
  static void SetPreludeWatched(bool watched);

  void Start() override;
  void ShowAct(int index);
  void ShowNextDialog();
  void OnFinishDialog();
  void Click();
  void Skip();
  void FinishAll();
  std::string GetDialogTag() const;

 private:
  engine::Routine NextLineLater();
  engine::RoutineId waiting_ = 0;
  bool finished_ = false;
};

}  // namespace game
