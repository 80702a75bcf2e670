#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Handle.h"
#include "engine/PointerEvents.h"

namespace engine {

class Engine;
class Node;

// The single pointer (finger or mouse). Front ends queue raw events; the engine dispatches them
// at the start of each frame to the topmost raycast target.
class Input {
 public:
  enum class Kind { Down, Move, Up };
  struct Raw {
    Kind kind;
    glm::vec2 position;  // UI world units
  };

  void Queue(Kind kind, glm::vec2 uiPosition) { queue_.push_back({kind, uiPosition}); }
  void Dispatch(Engine& engine);

  bool pointerDown() const { return down_; }
  // A press arrived in this frame's input, even when its release came in the same frame.
  bool pressedThisFrame() const { return pressedThisFrame_; }
  glm::vec2 pointerPosition() const { return position_; }
  // True when a raycast-target UI node lies under the pointer.
  bool IsPointerOverUI(Engine& engine) const;
  // Movement in UI units before a press turns into a drag.
  float dragThreshold = 10.0f;

  // The topmost raycast-target UI node under a UI point; nullptr when none.
  static Node* HitTest(Engine& engine, glm::vec2 uiPosition);

 private:
  void Down(Engine& engine, glm::vec2 p);
  void Move(glm::vec2 p, Engine& engine);
  void Up(Engine& engine, glm::vec2 p);

  std::vector<Raw> queue_;
  bool down_ = false;
  bool pressedThisFrame_ = false;
  glm::vec2 position_{0};
  PointerEventData data_;
  Handle<Node> hit_, pressed_, clicked_, dragged_;
};

}  // namespace engine
