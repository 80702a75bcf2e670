#pragma once
#include <glm/glm.hpp>

namespace engine {

class Node;

// One pointer event as handlers see it; positions in UI world units (centre origin, y up).
struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};
  Node* pressed = nullptr;   // node whose handler took the press
  Node* dragged = nullptr;   // node receiving drag events
  Node* hovered = nullptr;   // topmost target under the pointer now
  bool dragging = false;
};

// Components implement the events they want; the first such component from the hit node
// upwards receives it.
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
