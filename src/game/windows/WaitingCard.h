#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The card over the screen while the game waits for an answer from outside (a video, the store,
// the leaderboard): it says what it waits for, can be closed at any time, and once its time is
// up says that no answer came. It lives on the HUD's `Loading` node.
class WaitingCard : public engine::Component {
 public:
  engine::Text* caption = nullptr;
  engine::Node* spinner = nullptr;
  engine::Node* closeBtn = nullptr;

  // Shows the card with the text `waiting`; after `timeout` seconds (none when 0) it reads
  // `failed` instead, and waits to be closed.
  void Show(const std::string& waiting, float timeout = 0, const std::string& failed = {});
  void Hide();
  bool timedOut() const { return timedOut_; }

  void Update() override;

  // The card of the HUD's `Loading` node, or null.
  static WaitingCard* Of(engine::Node* loading);
  // Builds the card's look on `root` (the full-screen layer) and attaches the component.
  static WaitingCard* Build(engine::Node* root);

 private:
  float left_ = 0;
  bool timing_ = false;
  bool timedOut_ = false;
  std::string failed_;
};

}  // namespace game
