#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "game/state/DialogConfig.h"

namespace engine {
class Animator;
class Node;
class Text;
}  // namespace engine

namespace game {

class TypeWriter;

// The character dialog box: the speaker standing at its left corner, the speaker's name above
// the line, and the line typed out beside it. With taps on, a tap finishes the line being
// typed, or reports the finished line.
class DialogBox : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Text* content = nullptr;
  engine::Text* speakerName = nullptr;
  TypeWriter* typeWriter = nullptr;
  bool tapsEnabled = true;
  // A tap on a finished line, when taps are on.
  std::function<void()> onTapFinished;

  // Builds a hidden box under `parent`, centred at height `y`.
  static DialogBox* Build(engine::Node* parent, const std::string& name, float y);
  // The character's picture and its name's text key ("npc_man", ...).
  static std::string PortraitOf(NpcType type);
  static std::string NameKeyOf(NpcType type);
  // The animator state of an action: "Idle", "Salute", "Speak", "Upset".
  static std::string StateOf(NpcAction action);

  void Show(const DialogConfig& line);
  // Replaces the line, keeping the speaker.
  void ShowText(const std::string& tag);
  void Close();
  bool shown() const;
  // The character of a type, made on first use at the box's corner; none for `None`.
  engine::Animator* GetNpc(NpcType type);
  void OnPointerClick(const engine::PointerEventData& e) override;

 private:
  std::array<engine::Animator*, 3> npcs_{};
};

}  // namespace game
