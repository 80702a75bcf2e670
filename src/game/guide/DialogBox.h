#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "game/state/DialogConfig.h"

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class TypeWriter;

// The character dialog box: a portrait of the speaker and a line typed out beside it. With taps
// on, a tap finishes the line being typed, or reports the finished line.
class DialogBox : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Image* portrait = nullptr;
  engine::Animator* portraitAnimator = nullptr;
  engine::Text* content = nullptr;
  TypeWriter* typeWriter = nullptr;
  bool tapsEnabled = true;
  // A tap on a finished line, when taps are on.
  std::function<void()> onTapFinished;

  // Builds a hidden box under `parent`, centred at height `y`.
  static DialogBox* Build(engine::Node* parent, const std::string& name, float y);
  static std::string PortraitOf(NpcType type);

  void Show(const DialogConfig& line);
  void Close();
  void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
